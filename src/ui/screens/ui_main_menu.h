// The main menu: play the level the player has reached, switch the sound on or off, open the settings or
// the skin store, quit (after a question), and the forced-update popup that an outdated build shows.
#pragma once

#include <functional>
#include <memory>

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "ui/ui_screen.h"

namespace vt {
class BackgroundRenderer;
class Button;
class GameObject;
class Image;
}  // namespace vt

namespace vantrel {

class UIConfirmDB;
class UIOptionsV2;
class UIStoreV2;

class UIMainMenu : public vt::Behaviour<UIMainMenu, UIScreen> {
public:
    static constexpr const char* kQuitQuestion = "ARE YOU SURE YOU WANT TO QUIT?";

    vt::Ref<UIScreen> m_UILevelSelection;
    vt::Ref<UIOptionsV2> m_UIOptions;
    vt::Ref<UIStoreV2> m_UIStore;
    vt::Ref<vt::Image> m_Sound;  // the sound button's icon
    vt::SpritePtr m_SoundOnSprite;
    vt::SpritePtr m_SoundOffSprite;
    vt::Ref<vt::BackgroundRenderer> m_BgRenderer;  // the scene's background
    std::shared_ptr<const vt::Material> m_MenuBgMaterial;
    vt::Ref<vt::Button> m_ForceUpdateOkButton;
    vt::Ref<vt::GameObject> m_ForceUpdatePopup;
    vt::Ref<UIConfirmDB> m_UIConfirmDB;

    // Showing it follows the stored sound choice (anything but full sound is off) and puts the menu's
    // backdrop behind it; the HUD goes, as no level is in play behind the menu.
    void SetVisibility(bool isVisible) override;
    // "BtnPlay", "BtnSound", "BtnSettings", "BtnStore", "BtnLeaderboard" and "BtnExit".
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // Play: hides the menu and starts the level the player has reached.
    void Play();
    // It has no back: the back key stays with it, and the screens beneath never see it.
    bool OnBackKey() override { return true; }

    // The popup that makes the player update; its OK runs onClickOk (replacing any earlier action).
    void DisplayForceUpdatePopup(std::function<void()> onClickOk);
    void HideForceUpdate();

private:
    void OnExitFromStore();
    void ShowSound(bool on);
};

}  // namespace vantrel
