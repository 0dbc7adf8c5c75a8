// The level manager: holds the level table, builds the level at the current index, places the bow, answers
// questions about the current record, and moves the index on after a completed level.
#pragma once

#include <string>
#include <vector>

#include "camera/finger_pinch_gesture.h"
#include "core/level_data.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/transform.h"

namespace vt {
class BackgroundRenderer;
class GameObject;
}  // namespace vt

namespace vantrel {

class BowArrowController;

class LevelManager : public vt::Behaviour<LevelManager> {
public:
    static constexpr const char* MAX_LEVEL_REACHED = "MaxLevelReached";
    static constexpr const char* LEVEL_NUMBER = "LevelNumber";

    // Settings.
    std::vector<LevelData> m_LevelData;
    bool m_SetDefaultTimeToComplete = false;
    float m_DefaultTimeToComplete = 30.0f;
    int m_ForceLevelIndex = -1;
    int m_StartLevelIndex = -1;
    vt::Ref<vt::BackgroundRenderer> m_BgRenderer;

    // Raised one frame step after a level was spawned, when its targets have registered.
    vt::Event<> OnLevelReady;
    // Raised as each level is built, before its objects spawn: whether it is played mirrored (left-handed
    // play), so the HUD can move its corner groups to match.
    vt::Event<bool> OnLevelMirror;
    // Raised once, when the last level before the random replays is completed for the first time.
    vt::Event<> OnAllLevelsFinished;

    // How often the pinch hint has been shown since the application started (not stored). The gesture
    // keeps the count, as it reads it; this is the same number.
    static inline int& m_PinchGestureDisplayTime = FingerPinchGesture::sDisplayTime;

    int pCurrentLevel() const { return mCurrentLevel; }
    void pCurrentLevel(int index) { mCurrentLevel = index; }
    int pTotalArrows() const { return mTotalArrows; }
    const LevelData& pLevelData() const { return mLevelData; }
    // 50 levels before random replays begin, or the whole table when it holds fewer: a shorter table
    // would otherwise run past its end after its last level.
    int mMaxLevels() const;

    void Start() override { RequireReferences(); }
    // Logs each setting the scene left empty (the level table, the background); true when all are set.
    bool RequireReferences() const;

    // Starts the level the player is at: a random replay once the last level was reached.
    void StartGameLevel();
    // Builds the level at pCurrentLevel; failures are logged and stop the build.
    void SetLevel();
    void SetGameBackground();
    // Where a freshly spawned bow waits, and the bow's final place.
    void SetPlayerPosition(vt::Transform& player);
    void SetPlayerPosition(BowArrowController& bow);
    float GetParabolaTimeDiff() const { return mLevelData._ParabolaPointsDeltaTime; }
    void SetParaboleTimeDiff(float timeDiff) { mLevelData._ParabolaPointsDeltaTime = timeDiff; }
    void RemoveLevelFromScene();
    void SetLevelReady();
    std::string GetLevelMessage() const { return mLevelData._LevelMessage; }
    int GetLevelStars(int levelNumber, int arrowsUsed) const;
    int CalculateScore(int arrowUsed) const { return (mLevelData._NumOfArrows - arrowUsed) * 100; }
    int GetMaximumArrowsFor3Star() const;
    // The initial progress text: one record per level, all but the first locked.
    std::string CreateLevelInfo() const;
    void IncreaseLevelIndex();
    bool CheckForMaxLevels() const;
    void SetRandomLevel();
    bool ShowSkipLevelButton() const;
    eBannerAdPosition GetBannerAdPositionForCurrentLevel() const;

    // Whether the level in play was built mirrored, the bow on the right.
    bool pMirrored() const { return mMirrored; }
    // The level object spawned last (the one the next build removes).
    vt::GameObject* levelObject() const { return mPrevLevelObject.get(); }

private:
    int RandomReplayIndex() const;
    // The stored level to resume at, brought into the table (and stored so) when it lies outside.
    int StoredLevelIndex() const;

    int mCurrentLevel = 0;
    int mTotalArrows = 0;
    bool mMirrored = false;
    LevelData mLevelData;
    vt::Ref<vt::GameObject> mPrevLevelObject;
    int mMaxLevelCount = 50;
};

}  // namespace vantrel
