// The level-complete screen: a bar that fills by a quarter per won level towards the next bow skin, and
// the button to the next level.
#pragma once

#include "platform/event.h"
#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Image;
class ParticleEffect;
class Text;
}  // namespace vt

namespace vantrel {

class LevelManager;
class UISkinUnlock;

// The stored fill of the skin bar, in steps of a quarter.
inline constexpr const char* kSkinProgressKey = "Progress";

class UILevelCompleteV2 : public vt::Behaviour<UILevelCompleteV2, UIScreen> {
public:
    vt::Ref<vt::GameObject> m_NewSkinPanel;
    vt::Ref<vt::GameObject> m_NormalSkinPanel;
    vt::Ref<vt::Image> m_MaskIcon;
    vt::Ref<vt::Image> m_ProgressBarIcon;
    vt::Ref<vt::Image> m_HorizontalProgressBar;
    vt::Ref<LevelManager> m_LevelManager;
    vt::Ref<vt::Text> m_TxtPercentage;
    // Opened by the next button once the bar is full.
    vt::Ref<UISkinUnlock> m_UISkinUnlock;
    vt::Ref<vt::ParticleEffect> m_ParticleSystem;

    // Fired each time the screen is shown.
    vt::Event<> OnVisible;

    bool mShowNewSkinUI = false;

    void SetVisibility(bool isVisible) override;
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // It has no back: the back key stays with it, and the screens beneath never see it.
    bool OnBackKey() override { return true; }

    // Shows a fill (0..1) on both bars and the percentage; a full bar makes the next button open the
    // skin dialog and starts the stored fill over.
    void UpdateProgressBar(float value);

private:
    void SetIcons();
    void StartProgressBar();
};

}  // namespace vantrel
