// The sequence rule's referee: holds the targets in the order they must be hit and fails the level at once
// when one is hit out of turn. It can first explain the rule in the question dialog.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class SequenceManager : public vt::Behaviour<SequenceManager> {
public:
    // Raised on a hit out of turn; the game controller fails the level with WrongSequence.
    static inline vt::Event<> OnWrongSequence;

    std::vector<vt::Ref<vt::GameObject>> m_SequenceTarget;  // in the order they must be hit
    vt::Ref<vt::GameObject> m_UiSequenceTutorial;           // dialog template (a RuleDialogText), optional

    template <class F>
    void Fields(F& f) {
        f.ObjectList("m_SequenceTarget", m_SequenceTarget);
        f.Template("m_UiSequenceTutorial", m_UiSequenceTutorial);
    }

    void Start() override;
    // Judges one hit: the first of the list is struck off; anything else fails the level.
    virtual void OnTargetHit(vt::GameObject* target);

    bool tutorialOpen() const { return mTutorialOpen; }

private:
    void OnYes();
    bool mTutorialOpen = false;
};

}  // namespace vantrel
