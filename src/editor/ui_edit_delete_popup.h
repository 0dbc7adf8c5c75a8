// The popup over a tapped placed object: edit it in the adjustment panel, delete it, or close.
#pragma once

#include "platform/component.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class LevelEditor;
class UIAdjustObject;

class UIEditDeletePopup : public vt::Behaviour<UIEditDeletePopup> {
public:
    vt::Ref<LevelEditor> m_LevelEditor;
    vt::Ref<UIAdjustObject> m_UIAdjustObject;

    vt::GameObject* pSelectedObject() const { return mSelectedObject.get(); }
    void pSelectedObject(vt::GameObject* go) { mSelectedObject = go; }

    void OnClickEdit();
    void OnClickDelete();
    void OnClickClose();

private:
    vt::Ref<vt::GameObject> mSelectedObject;
};

}  // namespace vantrel
