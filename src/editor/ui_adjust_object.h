// The editor's adjustment panel: position and scale as numbers, rotation as sliders (a full turn each);
// a numeric field also changes by dragging sideways on it.
#pragma once

#include "platform/component.h"
#include "platform/object.h"

namespace vt {
class GameObject;
class InputField;
class Slider;
class Text;
}  // namespace vt

namespace vantrel {

class UIAdjustObject : public vt::Behaviour<UIAdjustObject> {
public:
    vt::Ref<vt::InputField> m_TxtPosX, m_TxtPosY, m_TxtPosZ;
    vt::Ref<vt::Slider> m_RotationXSlider, m_RotationYSlider, m_RotationZSlider;
    vt::Ref<vt::Text> m_TxtRotationX, m_TxtRotationY, m_TxtRotationZ;
    vt::Ref<vt::InputField> m_TxtScaleX, m_TxtScaleY, m_TxtScaleZ;
    vt::Ref<vt::GameObject> m_LevelEditor;
    vt::Ref<vt::InputField> m_TxtDragValue;

    vt::GameObject* pEditedObject() const { return mEditedObject.get(); }
    void pEditedObject(vt::GameObject* go) { mEditedObject = go; }

    void OnPointerDrag(vt::InputField* inputField);
    void OnClickClose();

    void OnEnable() override;
    void Update() override;

    // A field's text as a number; false when it is not one.
    static bool ParseNumber(const std::string& text, float& out);
    static std::string NumberText(float v);

private:
    vt::Ref<vt::GameObject> mEditedObject;
};

}  // namespace vantrel
