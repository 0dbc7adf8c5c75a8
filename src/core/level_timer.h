// A level against the clock: counts its own limit down while the level runs, shows it on its own timer
// screen, and fails the level at once with LevelTimeOver when it runs out. A designer puts it in a level
// template; it lives and dies with its level object.
#pragma once

#include "platform/component.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class LevelTimerScreen;

class LevelTimer : public vt::Behaviour<LevelTimer> {
public:
    // Settings.
    float m_TimeLimit = 30.0f;             // seconds; also the ceiling of the time left
    vt::Ref<vt::GameObject> m_UITemplate;  // the timer screen; its root carries a LevelTimerScreen

    // Run-time state.
    float mCurrentTime = 30.0f;
    LevelTimerScreen* m_UILevelTimer = nullptr;  // on mLoadedTimerUI; valid while that object lives
    vt::Ref<vt::GameObject> mLoadedTimerUI;

    template <class F>
    void Fields(F& f) {
        f.Field("m_TimeLimit", m_TimeLimit);
        f.Template("m_UITemplate", m_UITemplate);
    }

    // Level objects may give or take time; the next running frame keeps it within 0 and the limit.
    void AddTime(float time) { mCurrentTime += time; }
    void SubtractTime(float time) { mCurrentTime -= time; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    LevelTimerScreen* Screen() const;
    void DestroyScreen();
    bool mTimeOver = false;  // it has failed its level; it stays stopped whatever the state does next
};

}  // namespace vantrel
