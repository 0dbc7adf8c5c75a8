// The gameplay HUD: level number, arrows or time left, coins, the booster stocks, and the in-level
// buttons. Restart and exit ask first through the confirmation dialog; the dialog, the settings and the
// skin store pause the game while they are open.
#pragma once

#include <string>

#include "ui/ui_screen.h"

namespace vt {
class Button;
class GameObject;
class Text;
}  // namespace vt

namespace vantrel {

class UIButton;
class UIConfirmDB;
class UIItem;
class UIOptionsV2;
class UIStoreV2;

enum class eZoomStatus : int32_t { None = 0, ZoomIn = 1, ZoomOut = 2 };

class UIGamePlay : public vt::Behaviour<UIGamePlay, UIScreen> {
public:
    vt::Ref<UIConfirmDB> m_UIConfirmDB;
    std::string m_ExitToMenuConfirmText = "Leave this level?";
    std::string m_RestartConfirmText = "Restart this level?";
    vt::Ref<UIItem> m_TxtNumArrowLeft;  // classic mode only
    vt::Ref<vt::Text> m_TxtTimeLeft;    // time mode only
    vt::Ref<vt::Text> m_TxtLevel;
    vt::Ref<UIOptionsV2> m_UIOptions;  // may be absent: the settings button then does nothing
    vt::Ref<vt::Text> m_TxtTotalCons;
    vt::Ref<UIStoreV2> m_UIStoreV2;  // may be absent: the store button then does nothing
    vt::Ref<vt::GameObject> m_SettingsButton;
    vt::Ref<vt::GameObject> m_SkinsButton;
    vt::Ref<vt::Text> m_TxtSplitShotCount;
    vt::Ref<UIButton> m_BtnSplitShot;
    vt::Ref<vt::Text> m_TxtGhostArrowCount;
    vt::Ref<UIButton> m_BtnGhostArrow;
    vt::Ref<vt::GameObject> m_SplitShotArmed;  // the lit look of an armed booster
    vt::Ref<vt::GameObject> m_GhostArrowArmed;
    vt::Ref<vt::GameObject> m_ZoomPanel;
    vt::Ref<vt::Button> m_BtnZoomIn;
    vt::Ref<vt::Button> m_BtnZoomOut;
    vt::Ref<vt::GameObject> m_BlockingCollider;  // shown and hidden with the buttons
    vt::Ref<vt::GameObject> m_BtnBowReposition;  // shown only in a level with bow spots
    float mMinSize = 7.5f;
    float mMaxSize = 14.5f;

    void SetNumOfArrows(int totalArrows);
    void OnArrowShoot() {
        SetNumOfArrows(mTotalArrows - 1);
        ShowBoosters();
    }
    void SetLevelNumber(int levelNumber);
    void SetTotalCoins(int totalCoins);
    void SetTimeLeft(int minutes, int seconds);
    void ShowButtons(bool show);
    void ShowBowRepositionButton(bool show);
    // The stored stock on the booster's label; its button takes clicks only while the stock is above 0, no
    // booster is armed and an arrow of this attempt can still carry it.
    void ShowSplitShotCount();
    void ShowGhostArrowCount();
    void ShowBoosters();
    void SetVisibility(bool isVisible) override;
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // Opens the store over the paused level, as the HUD's store button does; back from it resumes.
    void OpenStore();
    // The back key in play asks the home button's question.
    bool OnBackKey() override;

    // Dialog answers and the ways back from the screens the HUD opens.
    void OnNo();
    void OnRestartConfirm();
    void OnExitToMenuConfirm();
    void OnBackFromSettings();
    void OnBackFromStore();

    // Hold to zoom: bound to the zoom buttons' pointer down and up.
    void OnPointerDownZoomIn();
    void OnPointerUpZoomIn();
    void OnPointerDownZoomOut();
    void OnPointerUpZoomOut();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int arrowsLeft() const { return mTotalArrows; }
    int levelNumber() const { return mLevelNumber; }
    int totalCoins() const { return mTotalCoins; }
    bool buttonsShown() const { return mButtonsShown; }
    eZoomStatus zoomStatus() const { return mZoomStatus; }

private:
    void Ask(const std::string& question, void (UIGamePlay::*onYes)());
    int mTotalArrows = 0;
    int mLevelNumber = 0;
    int mTotalCoins = 0;
    bool mButtonsShown = false;
    bool mListeningToCoins = false;
    eZoomStatus mZoomStatus = eZoomStatus::None;
};

}  // namespace vantrel
