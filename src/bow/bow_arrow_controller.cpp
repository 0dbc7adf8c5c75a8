/*
 * Turns pointer and key input into one aim and one shot. Update runs AimStep for a held pointer
 * and KeyAimStep for the keys; both end in AimAt, which rotates the bow, stores the pull in
 * mLength and sets mPullingArrow. Shoot reads the rotation and mLength back when the arrow leaves.
 * SetArrow must load an arrow before aiming has an effect, and Shoot empties the bow again, so
 * each shot needs a new SetArrow. mTornDown keeps level completion and failure from tearing the
 * bow down twice.
 */
#include "bow/bow_arrow_controller.h"

#include <algorithm>
#include <cmath>

#include "bow/arrow.h"
#include "bow/trajectory_preview.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/prefs.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "tutorial/tutorial_manager.h"
#include "ui/ui_key_focus.h"

namespace vantrel {
namespace {
constexpr vt::Vector3 kHiddenDot{-1000.0f, -1000.0f, -1000.0f};
}  // namespace

vt::SpriteRenderer* BowArrowController::m_SpriteRenderer() {
    if (!pSpriteRenderer) pSpriteRenderer = GetComponent<vt::SpriteRenderer>();
    return pSpriteRenderer.get();
}

void BowArrowController::SetLevelRules(bool showControlsTutorial, float parabolaTimeDiff) {
    mShowControlsTutorial = showControlsTutorial;
    mParabolaTimeDiff = parabolaTimeDiff;
}
void BowArrowController::SetTutorialManager(TutorialManager* tutorialManager) {
    mTutorialManager = tutorialManager;
}

bool BowArrowController::ShowTrajectory() const { return vt::Prefs::GetInt("ShowTrajectory", 1) == 1; }

bool BowArrowController::ControlsTutorialDue() const {
    return mTutorialManager && !mTutorialManager->IsTutorialCompleted("Controls") && mShowControlsTutorial;
}

vt::Vector3 BowArrowController::PointerWorld() const {
    vt::Camera* cam = vt::Camera::main();
    if (!cam) return {};
    return cam->ScreenToWorldPoint(vt::Input::mousePosition());
}

void BowArrowController::Start() {
    // Point 1 is the middle of the string, the one AimAt drags back; its rest position is kept for
    // Shoot and CancelPull to restore.
    if (m_StringLineRenderer && m_StringLineRenderer->positionCount() > 1)
        mStringResetPosition = m_StringLineRenderer->GetPosition(1);
    mBoxCollider = GetComponent<vt::BoxCollider>();
    ApplyDragBox();
}

void BowArrowController::ApplyDragBox() {
    if (!mBoxCollider) return;
    mBoxCollider->center = m_AfterTapCenter;
    mBoxCollider->size = m_AfterTapSize;
}

void BowArrowController::OnMouseDown() {
    if (!GameRunning() || !enabled()) return;
    BeginPull();
}

void BowArrowController::BeginPull() {
    if (ControlsTutorialDue()) mTutorialManager->CompleteTutorial(TutorialManager::kControls);
    if (mTutorialManager && mTutorialManager->IsPlayingTutorial(TutorialManager::kLongTrajectoryShot))
        mTutorialManager->CompleteTutorial(TutorialManager::kLongTrajectoryShot);
    SoundManager::Play(m_BowStringPull, SoundType::OneShotSFX);
    OnShowButtons.Invoke(false);
    ApplyDragBox();
}

void BowArrowController::Update() {
    if (mIgnorePress) {
        // The ignored press also swallows its own release: the button-up frame clears the flag but
        // returns before Shoot can be reached.
        if (vt::Input::GetMouseButton(0)) return;
        mIgnorePress = false;
        if (vt::Input::GetMouseButtonUp(0)) return;
    }
    if (!GameRunning()) return;
    if (mArrow && vt::Input::GetMouseButton(0)) AimStep();
    // A release shoots only when AimAt has already set mPullingArrow; without a pull under way the
    // arrow stays loaded.
    if (mArrow && mPullingArrow && vt::Input::GetMouseButtonUp(0)) Shoot();
    KeyAimStep();
}

// The side the bow shoots to, as Shoot sends the arrow: along its rotation.
float BowArrowController::Facing() const {
    return std::cos(transform().eulerAngles().z * vt::Mathf::Deg2Rad) >= 0.0f ? 1.0f : -1.0f;
}

float BowArrowController::aimElevation() const {
    const float theta = transform().eulerAngles().z;
    // Maps either facing to one signed scale and wraps it into -180 to 180. A right-facing bow at
    // 350 degrees gives -10; a left-facing one at 150 gives 30.
    float elevation = Facing() > 0 ? theta : 180.0f - theta;
    elevation = std::fmod(elevation + 180.0f, 360.0f);
    if (elevation < 0) elevation += 360.0f;
    return elevation - 180.0f;
}

void BowArrowController::KeyAimStep() {
    using vt::Input;
    using vt::KeyCode;
    // The pointer has the bow while it is held.
    if (!mArrow || !enabled() || Input::GetMouseButton(0) || (mPullingArrow && !mKeyPulling)) return;
    const float facing = Facing();
    const KeyCode pullKey = facing > 0 ? KeyCode::Left : KeyCode::Right;
    const KeyCode easeKey = facing > 0 ? KeyCode::Right : KeyCode::Left;
    const bool held = Input::GetKey(KeyCode::Up) || Input::GetKey(KeyCode::Down) || Input::GetKey(pullKey) ||
                      Input::GetKey(easeKey);
    const bool pressed = Input::GetKeyDown(KeyCode::Up) || Input::GetKeyDown(KeyCode::Down) ||
                         Input::GetKeyDown(pullKey) || Input::GetKeyDown(easeKey);
    const bool shoot = Input::GetKeyDown(KeyCode::Space);
    // One timer serves all four aim keys and restarts only when none is down, so rolling from one
    // held key to another keeps moving without a fresh delay.
    if (!held && !pressed) mKeyHeldFor = 0.0f;
    if (!held && !pressed && !shoot) return;
    // A screen over the level (a question, the pause menu) has the keys.
    if (!UIKeyFocus::KeysReachLevel()) return;

    if (shoot) {
        if (mPullingArrow) {
            mKeyPulling = false;
            Shoot();
        }
        return;
    }

    float elevation = aimElevation();
    float pull = mLength;
    if (!mPullingArrow) {
        BeginPull();
        mKeyPulling = true;
        // After CancelPull mLength is 0, so the keys start from half a pull; pressing the pull key
        // then gives 0.52 in the same frame.
        if (pull < kKeyMinPull) pull = kKeyStartPull;
    }
    // One step for each press; a key held past the delay keeps moving at its speed.
    const auto axis = [&](KeyCode more, KeyCode less) {
        return static_cast<float>(Input::GetKeyDown(more)) - static_cast<float>(Input::GetKeyDown(less));
    };
    const auto heldAxis = [&](KeyCode more, KeyCode less) {
        return static_cast<float>(Input::GetKey(more)) - static_cast<float>(Input::GetKey(less));
    };
    elevation += axis(KeyCode::Up, KeyCode::Down) * kKeyTurnStep;
    pull += axis(pullKey, easeKey) * kKeyPullStep;
    // The frame of a press adds only its single step. Past the delay, a turn key moves 40 degrees
    // per second, or 0.8 degrees in a 0.02 second frame.
    if (held && !pressed) {
        mKeyHeldFor += vt::Time::deltaTime();
        if (mKeyHeldFor >= kKeyHoldDelay) {
            elevation += heldAxis(KeyCode::Up, KeyCode::Down) * kKeyTurnSpeed * vt::Time::deltaTime();
            pull += heldAxis(pullKey, easeKey) * kKeyPullSpeed * vt::Time::deltaTime();
        }
    }
    elevation = std::clamp(elevation, -kKeyMaxElevation, kKeyMaxElevation);
    pull = std::clamp(pull, kKeyMinPull, 1.0f);
    // A left-facing bow mirrors the elevation back into a rotation: 30 degrees up becomes 150.
    AimAt(facing > 0 ? elevation : 180.0f - elevation, pull);
}

void BowArrowController::AimStep() {
    const vt::Vector3 p = PointerWorld();
    if (m_Point) m_Point->transform().SetPosition({p.x - mStartTouchDistanceFromBowPoint, p.y, -2.0f});

    vt::Camera* cam = vt::Camera::main();
    if (!cam) return;
    vt::RaycastHit hit;
    if (!vt::Physics::Raycast(cam->ScreenPointToRay(vt::Input::mousePosition()), 1000.0f, &hit)) return;
    // Off the tagged collider the last aim and pull stay as they are, and a release during a pull
    // still shoots with them.
    if (!hit.collider || hit.collider->gameObject()->tag != "Bow") return;

    const vt::Vector3 bow = transform().position();
    const float dx = bow.x - hit.point.x;
    const float dy = bow.y - hit.point.y;
    // The bow points away from the pointer, and 3 units of distance make a full pull. A pointer
    // 1.2 left of and 0.9 below the bow gives about 37 degrees and a pull of 0.5.
    AimAt(std::atan2(dy, dx) * 57.29578f, std::min(std::sqrt(dx * dx + dy * dy) / 3.0f, 1.0f));
}

void BowArrowController::AimAt(float theta, float length) {
    if (!mArrow) return;
    transform().SetRotation(vt::Quaternion::Euler(0, 0, theta));
    mLength = length;

    vt::Vector3 local = mArrow->transform().localPosition();
    // The pull moves the arrow back along the bow's local x: at 0.5 it goes from 0.7 to 0.2, while
    // the string's middle goes to -0.96.
    mArrow->transform().SetLocalPosition({mArrowStartX - mLength, local.y, local.z});
    if (m_StringLineRenderer) m_StringLineRenderer->SetPosition(1, {-(mLength + 0.46f), 0.0f, 0.0f});

    const float rad = theta * vt::Mathf::Deg2Rad;
    const vt::Vector3 facing{std::cos(rad), std::sin(rad), 0.0f};
    // Uses the same speed as Shoot, 6 for half a pull at the default m_MaxSpeed, so the preview
    // matches the launch.
    if (ShowTrajectory() && mArrowScript) mArrowScript->SetParabola(facing * (m_MaxSpeed * mLength));
    mPullingArrow = true;
}

// The bow keeps its rotation; only the pull, arrow, string and preview are reset.
void BowArrowController::CancelPull() {
    if (!mPullingArrow) return;
    mPullingArrow = false;
    mKeyPulling = false;
    mLength = 0;
    if (vt::GameObject* arrow = mArrow.get()) {
        const vt::Vector3 local = arrow->transform().localPosition();
        arrow->transform().SetLocalPosition({mArrowStartX, local.y, local.z});
    }
    if (m_StringLineRenderer && m_StringLineRenderer->positionCount() > 1)
        m_StringLineRenderer->SetPosition(1, mStringResetPosition);
    HideParabolaPoints();
}

// Needs a loaded arrow: both callers check mArrow first, since it is used here without a test.
void BowArrowController::Shoot() {
    vt::GameObject* arrow = mArrow.get();
    arrow->transform().SetParent(nullptr, true);
    const float rad = transform().eulerAngles().z * vt::Mathf::Deg2Rad;
    const vt::Vector3 facing{std::cos(rad), std::sin(rad), 0.0f};
    if (Arrow* a = arrow->GetComponent<Arrow>()) a->ShootArrow(facing, mLength * m_MaxSpeed);
    if (m_StringLineRenderer && m_StringLineRenderer->positionCount() > 1)
        m_StringLineRenderer->SetPosition(1, mStringResetPosition);
    // The bow lets go of the arrow before OnArrowRelease, because a listener that loads the next
    // one through SetArrow would otherwise destroy the arrow just shot.
    mArrow = nullptr;
    mArrowScript = nullptr;
    HideParabolaPoints();
    SoundManager::Play(m_ArrowShoot, SoundType::OneShotSFX);
    OnArrowRelease.Invoke();
    mPullingArrow = false;
    mKeyPulling = false;
}

void BowArrowController::SetArrow(const vt::Ref<vt::GameObject>& arrowTemplate,
                                  bool overrideDefaultTemplate) {
    if (mArrow) vt::Destroy(mArrow.get());
    mArrow = nullptr;
    mArrowScript = nullptr;
    // m_ArrowTemplate is used unless the caller overrides it. If the chosen one is empty the bow
    // stays unloaded, as the old arrow is already gone.
    const vt::Ref<vt::GameObject>& chosen = overrideDefaultTemplate ? arrowTemplate : m_ArrowTemplate;
    if (!chosen) {
        vt::Log::Error("The bow '" + gameObject()->name + "' has no arrow template to load");
        return;
    }
    vt::Vector3 at = transform().position();
    at.z -= 0.001f;  // just in front of the bow
    mArrow = vt::Instantiate(*chosen, at, transform().rotation(), &transform());
    mArrowStartX = 0.7f;
    // The preview is decided at load time: with the setting off here, mArrowScript stays null, and
    // turning it on shows no curve until the next arrow. SetLevelRules has to come earlier, as
    // Init takes mParabolaTimeDiff now.
    if (ShowTrajectory() && mArrow) {
        mArrowScript = mArrow->GetComponent<ParabolaTest>();
        if (mArrowScript) mArrowScript->Init(m_ParabolaPoints, mParabolaTimeDiff);
    }
    const vt::Vector3 p = PointerWorld();
    const vt::Vector3 point = m_Point ? m_Point->transform().position() : vt::Vector3{};
    mStartTouchDistanceFromBowPoint = vt::Vector3::Distance({p.x, p.y, -2.0f}, point);
    OnArrowCreated.Invoke();
}

void BowArrowController::RemoveArrow() {
    if (mArrow) vt::Destroy(mArrow.get());
    mArrow = nullptr;
    mArrowScript = nullptr;
}

void BowArrowController::HideParabolaPoints() {
    for (const auto& dot : m_ParabolaPoints)
        if (dot) dot->transform().SetPosition(kHiddenDot);
}

void BowArrowController::OnGameStart() {
    SetEnabled(true);
    OnShowButtons.Invoke(true);
    if (ControlsTutorialDue()) mTutorialManager->StartTutorial(TutorialManager::kControls);
}

// Level completion leaves the dots where they are, while failure and the main menu move them out
// of view.
void BowArrowController::TearDown(bool hideDots) {
    SetEnabled(false);
    if (hideDots) HideParabolaPoints();
    mTornDown = true;
    vt::Destroy(gameObject());
}

void BowArrowController::StopControls() {
    if (!mTornDown) SetEnabled(false);
}
void BowArrowController::OnLevelComplete() {
    if (!mTornDown) TearDown(false);
}
void BowArrowController::OnLevelFailed() {
    if (!mTornDown) TearDown(true);
}
void BowArrowController::OnGoToMainMenu() { TearDown(true); }

vt::SpritePtr BowArrowController::GetArrowSprite() const {
    if (!mArrow) return nullptr;
    auto* r = mArrow->GetComponent<vt::SpriteRenderer>();
    return r ? r->sprite : nullptr;
}

}  // namespace vantrel
