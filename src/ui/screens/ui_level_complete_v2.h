// The level-complete screen, with the button that builds the next level.
#pragma once

#include "ui/ui_screen.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class UILevelCompleteV2 : public vt::Behaviour<UILevelCompleteV2, UIScreen> {
public:
    vt::Ref<vt::GameObject> m_Panel;
    vt::Ref<vt::GameObject> m_BtnNext;

    void SetVisibility(bool isVisible) override;
    void Start() override;

private:
    void OnNext();
};

}  // namespace vantrel
