// How a level rule explains itself: it asks for the scene's question dialog through an event (the scene's
// assembly answers it, as level objects cannot reach the screens), and a dialog template names its text.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/event.h"

namespace vantrel {

struct RuleDialog {
    std::string text;
    bool showYes = false;
    bool showNo = false;
    bool showOk = true;
    vt::Action onOk;   // run when OK is pressed, before the bow aims again
    vt::Action onYes;  // run when Yes is pressed, likewise
    // The rule asking; the dialog stops holding the bow once it is gone (the level was left).
    vt::Ref<vt::Component> owner;
    // Set by the answer: whether a dialog was found and shown. Unanswered, the rule must not wait on it.
    bool shown = false;

    // Raised by a rule that wants the dialog; while it is open the bow does not aim.
    static inline vt::Event<RuleDialog&> OnShow;
};

// The text of a rule's explanatory dialog, on the root of a dialog template that a rule names.
class RuleDialogText : public vt::Behaviour<RuleDialogText> {
public:
    std::string m_Description;

    template <class F>
    void Fields(F& f) {
        f.Field("m_Description", m_Description);
    }
};

}  // namespace vantrel
