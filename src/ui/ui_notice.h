// A line on a screen that tells the player why nothing happened (no video is ready). It shows on request
// and goes away when its screen hides, so the screen opens clean the next time.
#pragma once

#include <string>

#include "platform/component.h"

namespace vt {
class Text;
}  // namespace vt

namespace vantrel {

class UINotice : public vt::Behaviour<UINotice> {
public:
    // The label on the same object, hidden until Show.
    vt::Ref<vt::Text> m_Text;

    void Show(const std::string& line);
    bool IsShown() const;
    const std::string& line() const;

    void Awake() override;
    void OnDisable() override;
};

}  // namespace vantrel
