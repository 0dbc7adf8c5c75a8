// The settings screen: music and effects volume sliders, a back button (during play) or a home button
// (from the main menu), and the way to the skin store.
#pragma once

#include <functional>

#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Slider;
}  // namespace vt

namespace vantrel {

class LevelManager;
class UIMainMenu;
class UIStoreV2;

class UIOptionsV2 : public vt::Behaviour<UIOptionsV2, UIScreen> {
public:
    vt::Ref<UIStoreV2> m_UIStoreV2;
    vt::Ref<UIMainMenu> m_UIMainMenu;  // when unset, the screen holder's main menu
    vt::Ref<vt::GameObject> m_HomeButton;
    vt::Ref<vt::GameObject> m_BackButton;
    vt::Ref<vt::Slider> m_MusicSlider;
    vt::Ref<vt::Slider> m_SfxSlider;
    vt::Ref<LevelManager> m_LevelManager;
    float m_SfxVolume = 1.0f;
    float m_MusicVolume = 0.5f;

    // Set by whoever opens the screen; called after the back button hides it.
    std::function<void()> OnBackCallback;

    // Showing reads the stored volumes into the sliders without saving or applying anything.
    void SetVisibility(bool isVisible) override;
    // "BtnBack", "BtnHome" and "BtnStore" go to the three handlers below.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;

    // Bound to the store, home and back buttons and to the two sliders' value-changed events.
    void OnClickStore();
    void OnClickHome();
    void OnClickBack();
    // The back key: Back when the opener shows it, otherwise Home.
    bool OnBackKey() override;
    void OnMusicSliderChange();
    void OnSfxSliderChange();

    void ShowHomeButton(bool show);
    void ShowBackButton(bool show);

private:
    void OnSkinSelectionComplete();
    UIMainMenu* MainMenu() const;
};

}  // namespace vantrel
