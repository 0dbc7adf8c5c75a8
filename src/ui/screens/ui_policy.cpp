/*
 * Start either shows the popup or calls LoadGamePlay, which only sets a frame number that Update
 * polls before it loads the scene.
 */
#include "ui/screens/ui_policy.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace vantrel {

void UIPolicy::Start() {
    if (vt::Prefs::GetInt(POLICY_POPUP_SHOWN, 0) != 0)
        LoadGamePlay();
    else if (popup)
        popup->SetActive(true);
}

void UIPolicy::Update() {
    if (mLoadFrame < 0 || static_cast<int64_t>(vt::Time::frameCount()) < mLoadFrame) return;
    // Cleared before the load, so later frames return early and the scene is asked for once.
    mLoadFrame = -1;
    vt::SceneManager::LoadScene(m_GamePlayScene);
}

void UIPolicy::OnAccept() {
    if (popup) popup->SetActive(false);
    vt::Prefs::SetInt(POLICY_POPUP_SHOWN, 1);
    LoadGamePlay();
}

void UIPolicy::OnDecline() { vt::Application::Quit(); }

void UIPolicy::OnOpenPolicy() { vt::Application::OpenURL(m_PolicyURL); }

void UIPolicy::LoadGamePlay() {
    if (loadingUI) loadingUI->SetActive(true);
    // Called in frame 120 this gives 121.
    mLoadFrame = static_cast<int64_t>(vt::Time::frameCount()) + 1;
}

}  // namespace vantrel
