// What a level timer asks of the screen it spawns: show it and tell it the time left. The screen itself is
// built above the gameplay core; the timer finds it on its spawned copy by this interface.
#pragma once

namespace vantrel {

class LevelTimerScreen {
public:
    virtual ~LevelTimerScreen() = default;
    virtual void ShowTimer() = 0;
    // Whole seconds left, and the share of the limit left (1 when full, 0 when out).
    virtual void UpdateTimeLeft(int timeLeft, float fillAmount) = 0;
};

}  // namespace vantrel
