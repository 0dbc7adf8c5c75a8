#include "core/level_manager.h"

#include "ads/ads_manager.h"
#include "bow/bow_arrow_controller.h"
#include "camera/finger_pinch_gesture.h"
#include "core/game_manager.h"
#include "core/level_info.h"
#include "core/level_mirror.h"
#include "platform/game_object.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render/background_renderer.h"
#include "platform/required.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace vantrel {

bool LevelManager::RequireReferences() const {
    return vt::RequireReferences("LevelManager",
                                 {{"m_LevelData", !m_LevelData.empty()}, VT_REQUIRED(m_BgRenderer)});
}

int LevelManager::mMaxLevels() const {
    const int table = static_cast<int>(m_LevelData.size());
    return table > 0 && table < mMaxLevelCount ? table : mMaxLevelCount;
}

int LevelManager::RandomReplayIndex() const {
    // Replays draw from level 21 of 50 on: indices 20 to 49 (the upper bound is exclusive); a shorter
    // table replays the same share of its last levels.
    const int max = mMaxLevels();
    return vt::Random::Range(max == mMaxLevelCount ? 20 : max * 20 / mMaxLevelCount, max);
}

int LevelManager::StoredLevelIndex() const {
    const int stored = vt::Prefs::GetInt(LEVEL_NUMBER, 0);
    const int count = mMaxLevels();
    if (count <= 0 || (stored >= 0 && stored < count)) return stored;
    // A level past the table (a shorter table than the one it was saved with, or a damaged value) resumes
    // at the last level, a negative one at the first: the player always lands in a level that exists.
    const int fixed = stored < 0 ? 0 : count - 1;
    vt::Log::Error("The stored level " + std::to_string(stored) + " under \"" + LEVEL_NUMBER +
                   "\" is outside the level table of " + std::to_string(count) +
                   " levels; resuming at level " + std::to_string(fixed + 1));
    vt::Prefs::SetInt(LEVEL_NUMBER, fixed);
    return fixed;
}

void LevelManager::StartGameLevel() {
    mCurrentLevel = CheckForMaxLevels() ? RandomReplayIndex() : StoredLevelIndex();
    SetLevel();
}

void LevelManager::SetLevel() {
    if (GameManager* gm = GameManager::pInstance.get()) gm->mTargetsToDestroy = 0;
    if (m_ForceLevelIndex != -1) mCurrentLevel = m_ForceLevelIndex;
    if (m_StartLevelIndex != -1) {
        mCurrentLevel = m_StartLevelIndex;
        m_StartLevelIndex = -1;
    }
    RemoveLevelFromScene();
    // A build replaces any build still waiting to announce itself: one ready call per level in play.
    CancelInvoke("SetLevelReady");
    if (mCurrentLevel < 0 || mCurrentLevel >= static_cast<int>(m_LevelData.size())) {
        vt::Log::Error("Cannot build level " + std::to_string(mCurrentLevel + 1) +
                       ": the level table holds " + std::to_string(m_LevelData.size()) + " levels");
        return;
    }
    mLevelData = m_LevelData[static_cast<size_t>(mCurrentLevel)];
    // The setting is read once per build: a change while a level is played waits for the next one.
    mMirrored = LeftHanded::IsOn();
    OnLevelMirror.Invoke(mMirrored);
    mTotalArrows = mLevelData._NumOfArrows;
    SetGameBackground();
    if (GameManager* gm = GameManager::pInstance.get())
        gm->pTimeLeft(m_SetDefaultTimeToComplete ? m_DefaultTimeToComplete : mLevelData._TimeToComplete);
    for (size_t i = 0; i < mLevelData._ObstacleData.size(); ++i) {
        const ObstacleData& o = mLevelData._ObstacleData[i];
        if (!o._ObstacleTemplate) {
            vt::Log::Error("Cannot build level " + std::to_string(mCurrentLevel + 1) + ": its object " +
                           std::to_string(i + 1) + " has no template");
            return;
        }
        mPrevLevelObject =
            vt::Instantiate(*o._ObstacleTemplate, o._ObstaclePosition, vt::Quaternion::identity());
        if (mMirrored && mPrevLevelObject) MirrorLevel(*mPrevLevelObject);
    }
    Invoke("SetLevelReady", vt::Time::deltaTime(), [this] { SetLevelReady(); });
    if (AdsManager* ads = AdsManager::instance.get()) {
        if (!ads->m_BannerAdManager.m_LevelManager)
            ads->m_BannerAdManager.m_LevelManager = [this, alive = vt::Ref<LevelManager>(this)] {
                return alive ? mLevelData._BannerAdPosition : eBannerAdPosition::None;
            };
        BannerAdManager& banner = ads->m_BannerAdManager;
        const eBannerAdPosition wanted = mLevelData._BannerAdPosition;
        // A view keeps the edge it was made for: a level that wants the other edge gets a new one.
        const bool otherEdge =
            banner._bannerView &&
            (banner._bannerView->position() == vt::AdPosition::Top) != (wanted == eBannerAdPosition::Top);
        if (wanted == eBannerAdPosition::None || otherEdge) banner.Hide();
        if (wanted != eBannerAdPosition::None) banner.Show();
    }
}

void LevelManager::SetGameBackground() {
    if (m_BgRenderer && mLevelData._BackgroundMaterial)
        m_BgRenderer->SetMaterial(*mLevelData._BackgroundMaterial);
}

void LevelManager::SetPlayerPosition(vt::Transform& player) {
    player.SetPosition({mMirrored ? 10.5f : -10.5f, -1.0f, -2.0f});
    player.SetLocalScale(mLevelData._PlayerScale);
}

void LevelManager::SetPlayerPosition(BowArrowController& bow) {
    bow.transform().SetPosition({mMirrored ? 9.0f : -9.0f, -1.0f, -2.0f});
    bow.transform().SetLocalScale(mLevelData._PlayerScale);
    if (mMirrored) MirrorBow(bow);
}

void LevelManager::RemoveLevelFromScene() {
    if (mPrevLevelObject) vt::Destroy(mPrevLevelObject.get());
    mPrevLevelObject = nullptr;
}

void LevelManager::SetLevelReady() {
    OnLevelReady.Invoke();
    if (mPrevLevelObject)
        if (auto* pinch = mPrevLevelObject->GetComponent<FingerPinchGesture>()) pinch->CheckGamePlayUI();
}

int LevelManager::GetLevelStars(int /*levelNumber*/, int arrowsUsed) const {
    for (const LevelStarsData& s : mLevelData._LevelStarsData)
        if (s._ArrowsUsed >= arrowsUsed) return s._Stars;
    return 0;
}

int LevelManager::GetMaximumArrowsFor3Star() const {
    for (const LevelStarsData& s : mLevelData._LevelStarsData)
        if (s._Stars == 3) return s._ArrowsUsed;
    return 0;
}

std::string LevelManager::CreateLevelInfo() const {
    std::vector<LevelInfo> list;
    for (size_t i = 0; i < m_LevelData.size(); ++i)
        list.push_back(LevelInfo(static_cast<int>(i) + 1, i != 0, 0, 0, 0));
    return vt::Json::ToJson(list);
}

void LevelManager::IncreaseLevelIndex() {
    if (vt::Prefs::GetInt(MAX_LEVEL_REACHED, 0) == 0 && mCurrentLevel + 1 == mMaxLevels()) {
        vt::Prefs::SetInt(MAX_LEVEL_REACHED, 1);
        OnAllLevelsFinished.Invoke();
    }
    if (CheckForMaxLevels()) {
        mCurrentLevel = RandomReplayIndex();
        return;
    }
    ++mCurrentLevel;
    vt::Prefs::SetInt(LEVEL_NUMBER, mCurrentLevel);
    // The level the player goes on to (won or skipped to) can be chosen from the level list.
    LevelInfo::UnlockLevel(mCurrentLevel);
}

bool LevelManager::CheckForMaxLevels() const { return vt::Prefs::GetInt(MAX_LEVEL_REACHED, 0) != 0; }

void LevelManager::SetRandomLevel() { mCurrentLevel = RandomReplayIndex(); }

bool LevelManager::ShowSkipLevelButton() const {
    return !(mCurrentLevel + 1 == mMaxLevels() || mCurrentLevel + 2 == mMaxLevels());
}

eBannerAdPosition LevelManager::GetBannerAdPositionForCurrentLevel() const {
    int stored = vt::Prefs::GetInt(LEVEL_NUMBER, 0);
    if (stored < 0 || stored >= static_cast<int>(m_LevelData.size())) return eBannerAdPosition::None;
    return m_LevelData[static_cast<size_t>(stored)]._BannerAdPosition;
}

}  // namespace vantrel
