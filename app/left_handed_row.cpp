#include "left_handed_row.h"

#include "core/level_mirror.h"
#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_factory.h"
#include "ui_style.h"

namespace vantrel {
namespace {

// Keeps the switch in step with the store: shown as stored whenever the screen opens, stored on change.
// The knob sits at the end the switch stands at.
class LeftHandedSwitch : public vt::Behaviour<LeftHandedSwitch> {
public:
    vt::Ref<vt::Toggle> m_Toggle;
    vt::Ref<vt::RectTransform> m_Knob;

    void Awake() override {
        vt::Ref<LeftHandedSwitch> self(this);
        if (vt::Toggle* toggle = m_Toggle.get())
            toggle->onValueChanged.Add([self](bool on) {
                LeftHanded::Set(on);
                if (self) self->PlaceKnob(on);
            });
    }
    void OnEnable() override {
        const bool on = LeftHanded::IsOn();
        if (vt::Toggle* toggle = m_Toggle.get()) toggle->SetIsOnWithoutNotify(on);
        PlaceKnob(on);
    }

private:
    void PlaceKnob(bool on) {
        if (vt::RectTransform* knob = m_Knob.get()) knob->SetAnchoredPosition({on ? 28.0f : -28.0f, 0});
    }
};

}  // namespace

vt::Toggle* LeftHandedRow(vt::Transform& card, float y) {
    vt::RectTransform* row = vt::CreateRect(card, "LeftHandedRow", {560, 60}, {0, y});
    BoldLabel(row->transform(), "TxtLeftHanded", "Left-handed", {360, 50}, {-92, 0}, 28, kInk,
              vt::TextAnchor::MiddleLeft);

    // A switch: an opaque slate track (it stands out from the card), lit green while on, and a knob over
    // it at the end it stands at.
    vt::Toggle* toggle = vt::CreateToggle(row->transform(), "ToggleLeftHanded", {104, 48}, {210, 0});
    auto* track = toggle->GetComponent<vt::Image>();
    track->sprite = vt::Sprites::Get("ButtonGrey");
    track->type = vt::ImageType::Sliced;
    if (auto* lit = toggle->graphic.get() ? toggle->graphic->GetComponent<vt::Image>() : nullptr) {
        lit->sprite = vt::Sprites::Get("ButtonGreen");
        lit->type = vt::ImageType::Sliced;
        lit->color = vt::Color::white();
        lit->raycastTarget = false;
        Stretch(lit);
    }
    vt::Image* knob = Picture(toggle->transform(), "LeftHandedKnob", "SliderKnob", {44, 44}, {});
    knob->raycastTarget = false;

    row->gameObject()->SetActive(false);  // wakes with its switch set below
    auto* keeper = row->gameObject()->AddComponent<LeftHandedSwitch>();
    keeper->m_Toggle = toggle;
    keeper->m_Knob = knob->GetComponent<vt::RectTransform>();
    row->gameObject()->SetActive(true);
    return toggle;
}

}  // namespace vantrel
