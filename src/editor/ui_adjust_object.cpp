/*
 * Shows the edited object's placement in fields and sliders and writes their values back to it on
 * every Update. OnEnable fills the panel from the object, so the object must be set before the
 * panel is activated. From then on the panel is the source: a dragged field changes its own text
 * first, and the same Update then reads that text into the object.
 */
#include "editor/ui_adjust_object.h"

#include <charconv>
#include <cmath>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/transform.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace vantrel {

bool UIAdjustObject::ParseNumber(const std::string& text, float& out) {
    size_t begin = text.find_first_not_of(" \t"), end = text.find_last_not_of(" \t");
    // Empty or blank text is not a number. On each failure out keeps its value, which Update
    // relies on.
    if (begin == std::string::npos) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    // std::from_chars does not accept a leading plus sign.
    if (*first == '+') ++first;
    float v = 0;
    auto [p, ec] = std::from_chars(first, last, v);
    // The whole text must be used up, so "1.5x" fails, as do "inf" and "nan".
    if (ec != std::errc() || p != last || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string UIAdjustObject::NumberText(float v) {
    float rounded = std::round(v * 10000.0f) / 10000.0f;
    if (rounded == 0.0f) rounded = 0.0f;  // no "-0"
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, rounded);
    return ec == std::errc() ? std::string(buf, p) : "0";
}

void UIAdjustObject::OnPointerDrag(vt::InputField* inputField) {
    m_TxtDragValue = inputField;
    if (inputField) inputField->SetInteractable(false);
}

void UIAdjustObject::OnClickClose() {
    // Closing in the middle of a drag must unlock the field here, because Update can no longer
    // find it once m_TxtDragValue is cleared.
    if (vt::InputField* dragged = m_TxtDragValue.get()) dragged->SetInteractable(true);
    m_TxtDragValue = nullptr;
    gameObject()->SetActive(false);
    if (m_LevelEditor) m_LevelEditor->SetActive(true);
}

void UIAdjustObject::OnEnable() {
    vt::GameObject* go = pEditedObject();
    if (!go) return;
    const vt::Transform& t = go->transform();
    const vt::Vector3 p = t.position(), e = t.eulerAngles(), s = t.localScale();
    auto show = [](const vt::Ref<vt::InputField>& field, float v) {
        if (field) field->SetTextWithoutNotify(NumberText(v));
    };
    show(m_TxtPosX, p.x), show(m_TxtPosY, p.y), show(m_TxtPosZ, p.z);
    show(m_TxtScaleX, s.x), show(m_TxtScaleY, s.y), show(m_TxtScaleZ, s.z);
    auto turn = [](const vt::Ref<vt::Slider>& slider, float degrees) {
        // Sliders run from 0 to 1 for a full turn: -90 degrees wraps to 270 and shows as 0.75.
        float d = std::fmod(degrees, 360.0f);
        if (d < 0) d += 360.0f;
        if (slider) slider->SetValueWithoutNotify(d / 360.0f);
    };
    turn(m_RotationXSlider, e.x), turn(m_RotationYSlider, e.y), turn(m_RotationZSlider, e.z);
}

void UIAdjustObject::Update() {
    vt::GameObject* go = pEditedObject();
    if (!go) return;
    // A field being dragged follows the pointer's sideways movement until the pointer is let go.
    if (vt::InputField* dragged = m_TxtDragValue.get()) {
        float v = 0;
        if (ParseNumber(dragged->text(), v)) {
            v += vt::Input::GetAxis("Mouse X");
            dragged->SetTextWithoutNotify(NumberText(v));
        }
        // Testing the held state as well as the release ends the drag even if the frame of the
        // release was missed.
        if (vt::Input::GetMouseButtonUp(0) || !vt::Input::GetMouseButton(0)) {
            dragged->SetInteractable(true);
            m_TxtDragValue = nullptr;
        }
    }
    vt::Transform& t = go->transform();
    auto read = [](const vt::Ref<vt::InputField>& field, float& v) {
        if (field) ParseNumber(field->text(), v);  // a field that is not a number leaves its value
    };
    vt::Vector3 p = t.position();
    read(m_TxtPosX, p.x), read(m_TxtPosY, p.y), read(m_TxtPosZ, p.z);
    t.SetPosition(p);

    vt::Vector3 e = t.eulerAngles();
    auto angle = [](const vt::Ref<vt::Slider>& slider, const vt::Ref<vt::Text>& label, float& v) {
        // Without a slider the object's own angle is kept.
        if (!slider) return;
        v = slider->value() * 360.0f;
        if (label) label->text = NumberText(v);
    };
    angle(m_RotationXSlider, m_TxtRotationX, e.x);
    angle(m_RotationYSlider, m_TxtRotationY, e.y);
    angle(m_RotationZSlider, m_TxtRotationZ, e.z);
    t.SetEulerAngles(e);

    vt::Vector3 s = t.localScale();
    read(m_TxtScaleX, s.x), read(m_TxtScaleY, s.y), read(m_TxtScaleZ, s.z);
    t.SetLocalScale(s);
}

}  // namespace vantrel
