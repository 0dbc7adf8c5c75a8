#include "core/level_timer.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/level_timer_screen.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace vantrel {

void LevelTimer::Start() {
    mCurrentTime = m_TimeLimit;
    // A copy of a running level starts without the original's screen.
    mLoadedTimerUI = nullptr;
    m_UILevelTimer = nullptr;
    if (!m_UITemplate) {
        vt::Log::Warning("LevelTimer: no timer screen (m_UITemplate) is set; the time left is not shown");
        return;
    }
    // The screen goes where the game puts the screens that levels bring, above the level and the HUD.
    GameManager* game = GameManager::pInstance.get();
    vt::Transform* parent = game && game->m_LevelScreens ? &game->m_LevelScreens->transform() : nullptr;
    mLoadedTimerUI = vt::Instantiate(*m_UITemplate, parent);
    m_UILevelTimer = mLoadedTimerUI->GetComponent<LevelTimerScreen>();
    if (!m_UILevelTimer) {
        vt::Log::Error("LevelTimer: the timer screen '" + m_UITemplate->name + "' has no timer on its root");
        return;
    }
    m_UILevelTimer->ShowTimer();
    m_UILevelTimer->UpdateTimeLeft(static_cast<int>(mCurrentTime), 1.0f);
}

LevelTimerScreen* LevelTimer::Screen() const { return mLoadedTimerUI ? m_UILevelTimer : nullptr; }

void LevelTimer::Update() {
    GameManager* game = GameManager::pInstance.get();
    if (!game || mTimeOver || !game->ClockRunning()) return;
    mCurrentTime = std::clamp(mCurrentTime - vt::Time::deltaTime(), 0.0f, m_TimeLimit);
    const float fill = m_TimeLimit > 0.0f ? mCurrentTime / m_TimeLimit : 0.0f;
    if (LevelTimerScreen* screen = Screen()) screen->UpdateTimeLeft(static_cast<int>(mCurrentTime), fill);
    if (mCurrentTime > 0.0f) return;
    // Out of time: no grace period and no look at the targets.
    mTimeOver = true;
    game->LevelFailDueTo(eLevelFailReason::LevelTimeOver);
    game->LevelFailed();
    DestroyScreen();
}

void LevelTimer::OnDestroy() { DestroyScreen(); }

void LevelTimer::DestroyScreen() {
    if (mLoadedTimerUI) vt::Destroy(mLoadedTimerUI.get());
    mLoadedTimerUI = nullptr;
    m_UILevelTimer = nullptr;
}

}  // namespace vantrel
