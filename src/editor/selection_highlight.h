// The outline around the object selected in the editor: it follows the object and frames its sprites.
#pragma once

#include "platform/component.h"
#include "platform/object.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class SelectionHighlight : public vt::Behaviour<SelectionHighlight> {
public:
    vt::Ref<vt::GameObject> m_Target;
    float m_Margin = 0.15f;

    void LateUpdate() override;
    bool shown() const { return mShown; }

private:
    bool mShown = false;
};

}  // namespace vantrel
