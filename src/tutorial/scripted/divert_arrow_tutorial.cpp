/*
 * Moves a sprite once along a list of points. Start hides it and, unless the lesson was seen,
 * starts the WaitThenRun coroutine, which sets mMoving and finds the arrow whose picture to show.
 * From then on Update does the flying, until Stop hides the sprite and records the lesson.
 */
#include "tutorial/scripted/divert_arrow_tutorial.h"

#include "bow/bow_arrow_controller.h"
#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_manager.h"

namespace vantrel {

void DivertArrowTutorial::Start() {
    mMoving = false;
    if (m_SpriteRenderer) m_SpriteRenderer->SetEnabled(false);
    if (TutorialManager::IsTutorialCompleted(kCompletedKey)) return;
    StartCoroutine(WaitThenRun());
}

vt::Routine DivertArrowTutorial::WaitThenRun() {
    // A level opens behind its message: the wait counts from the start of play, so the run is not spent
    // where the player cannot see it.
    while (GameManager* game = GameManager::pInstance.get()) {
        if (game->ClockRunning()) break;
        co_await vt::NextFrame();
    }
    co_await vt::WaitForSeconds(1.0f);
    // Must be set before OnArrowCreated runs, which uses it to decide whether the sprite shows.
    mMoving = true;
    mBowArrowController = vt::FindObjectOfType<BowArrowController>();
    if (!mBowArrowController) co_return;
    // The bow loads its arrow as play starts, before the wait is over: that arrow is the one shown.
    if (mBowArrowController->loadedArrow()) {
        OnArrowCreated();
        co_return;
    }
    mBowArrowController->OnArrowCreated.Add(this, &DivertArrowTutorial::OnArrowCreated);
    mListening = true;
}

// Called directly or by the event. It unsubscribes after one arrow, so later arrows do not change
// the picture.
void DivertArrowTutorial::OnArrowCreated() {
    if (m_SpriteRenderer) {
        m_SpriteRenderer->SetEnabled(mMoving);
        if (mBowArrowController) m_SpriteRenderer->sprite = mBowArrowController->GetArrowSprite();
    }
    StopListening();
}

void DivertArrowTutorial::Update() {
    if (!mMoving) return;
    const int count = static_cast<int>(m_PathPoints.size());
    // An empty path ends here on the first moving frame, as index 0 already equals the count.
    if (mTargetPointIndex < 0 || mTargetPointIndex >= count) return Stop();
    vt::GameObject* point = m_PathPoints[static_cast<size_t>(mTargetPointIndex)].get();
    if (!point) return Stop();
    const vt::Vector3 target = point->transform().position();
    const vt::Vector3 at =
        vt::Vector3::MoveTowards(transform().position(), target, m_MoveSpeed * vt::Time::deltaTime());
    transform().SetPosition(at);
    if (Arrived(at, target)) {
        // With three points the index goes 0, 1, 2, and arriving at 2 ends the run. At most one
        // point is passed per frame.
        if (mTargetPointIndex == count - 1) return Stop();
        ++mTargetPointIndex;
    }
    // The index may just have advanced, so the sprite turns to the next point in the frame it
    // reaches a corner.
    if (vt::GameObject* next = m_PathPoints[static_cast<size_t>(mTargetPointIndex)].get()) {
        const vt::Vector3 d = next->transform().position() - transform().position();
        // Too short a distance gives no usable direction, so the sprite keeps its last heading.
        if (d.Magnitude() > 1e-5f) transform().SetRight(d.Normalized());
    }
}

// With mMoving false, Update returns at once, and with the event dropped a new arrow cannot show
// the sprite again.
void DivertArrowTutorial::Stop() {
    mMoving = false;
    if (m_SpriteRenderer) m_SpriteRenderer->SetEnabled(false);
    StopListening();
    vt::Prefs::SetInt(kCompletedKey, 1);
}

void DivertArrowTutorial::StopListening() {
    if (mListening && mBowArrowController)
        mBowArrowController->OnArrowCreated.Remove(this, &DivertArrowTutorial::OnArrowCreated);
    mListening = false;
}

// Does not write the completed key, so a run cut short by leaving the level is not recorded as
// seen.
void DivertArrowTutorial::OnDestroy() { StopListening(); }

}  // namespace vantrel
