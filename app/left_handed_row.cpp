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
class LeftHandedSwitch : public vt::Behaviour<LeftHandedSwitch> {
public:
    vt::Ref<vt::Toggle> m_Toggle;

    void Awake() override {
        if (vt::Toggle* toggle = m_Toggle.get())
            toggle->onValueChanged.Add([](bool on) { LeftHanded::Set(on); });
    }
    void OnEnable() override {
        if (vt::Toggle* toggle = m_Toggle.get()) toggle->SetIsOnWithoutNotify(LeftHanded::IsOn());
    }
};

}  // namespace

vt::Toggle* LeftHandedRow(vt::Transform& card, float y) {
    vt::RectTransform* row = vt::CreateRect(card, "LeftHandedRow", {560, 60}, {0, y});
    BoldLabel(row->transform(), "TxtLeftHanded", "Left-handed", {360, 50}, {-92, 0}, 28, kInk,
              vt::TextAnchor::MiddleLeft);

    // A switch: the track with its knob at the left; while on, the green fill with the knob at the right
    // covers it.
    vt::Toggle* toggle = vt::CreateToggle(row->transform(), "ToggleLeftHanded", {104, 48}, {210, 0});
    auto* track = toggle->GetComponent<vt::Image>();
    track->sprite = vt::Sprites::Get("SliderTrack");
    track->type = vt::ImageType::Sliced;
    Picture(toggle->transform(), "KnobOff", "SliderKnob", {44, 44}, {-28, 0})->raycastTarget = false;
    if (auto* lit = toggle->graphic.get() ? toggle->graphic->GetComponent<vt::Image>() : nullptr) {
        lit->sprite = vt::Sprites::Get("SliderFill");
        lit->type = vt::ImageType::Sliced;
        lit->color = vt::Color::white();
        lit->raycastTarget = false;
        Stretch(lit);
        Picture(lit->transform(), "KnobOn", "SliderKnob", {44, 44}, {28, 0})->raycastTarget = false;
    }
    // The on face is a later sibling than the off knob, so it draws over it.
    toggle->graphic->transform().SetAsLastSibling();

    row->gameObject()->SetActive(false);  // wakes with its switch set below
    auto* keeper = row->gameObject()->AddComponent<LeftHandedSwitch>();
    keeper->m_Toggle = toggle;
    row->gameObject()->SetActive(true);
    return toggle;
}

}  // namespace vantrel
