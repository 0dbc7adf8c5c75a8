// The bow: holds the loaded arrow, turns a held pointer over the bow into aim and pull, bends the string,
// draws the dotted flight preview, and on release shoots the arrow and reports the shot.
//
// The keyboard aims the same bow while nothing over the level takes the keys: Up and Down raise and lower
// the aim, the arrow key pointing away from the shot (Left for a bow shooting right) pulls the string
// further and the other one eases it, and Space shoots. A press moves one step, a held key keeps moving.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "audio/sound_manager.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/render/sprite.h"

namespace vt {
class BoxCollider;
class GameObject;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace vt

namespace vantrel {

class ParabolaTest;
class TutorialManager;

class BowArrowController : public vt::Behaviour<BowArrowController> {
public:
    // Settings.
    vt::Ref<vt::GameObject> m_ArrowTemplate;
    vt::Ref<vt::SpriteRenderer> pSpriteRenderer;
    vt::Ref<vt::LineRenderer> m_StringLineRenderer;
    AudioClipRef m_BowStringPull;
    AudioClipRef m_ArrowShoot;
    std::vector<vt::Ref<vt::GameObject>> m_ParabolaPoints;
    float m_MaxSpeed = 12.0f;
    // Keyboard aiming: one press's step, and the speed once a key has been held for kKeyHoldDelay.
    static constexpr float kKeyTurnStep = 1.0f;  // degrees
    static constexpr float kKeyTurnSpeed = 40.0f;
    static constexpr float kKeyPullStep = 0.02f;
    static constexpr float kKeyPullSpeed = 0.5f;
    static constexpr float kKeyHoldDelay = 0.3f;  // seconds
    static constexpr float kKeyStartPull = 0.5f;  // the first key press pulls this far at once
    static constexpr float kKeyMinPull = 0.1f;
    // Short of straight up, so the keys never turn the bow over to the other side.
    static constexpr float kKeyMaxElevation = 85.0f;
    vt::Ref<vt::GameObject> m_Point;
    vt::Vector3 m_AfterTapCenter{-8.664732f, 0.0f, 0.0f};
    vt::Vector3 m_AfterTapSize{19.31946f, 6.62f, 0.2f};

    // Its settings in content, read and written by the content loader.
    template <class F>
    void Fields(F& f) {
        f.Template("m_ArrowTemplate", m_ArrowTemplate);
        f.Component("pSpriteRenderer", pSpriteRenderer);
        f.Component("m_StringLineRenderer", m_StringLineRenderer);
        f.Asset("m_BowStringPull", m_BowStringPull);
        f.Asset("m_ArrowShoot", m_ArrowShoot);
        f.Field("m_MaxSpeed", m_MaxSpeed);
        f.Field("m_AfterTapCenter", m_AfterTapCenter);
        f.Field("m_AfterTapSize", m_AfterTapSize);
    }

    vt::Event<> OnArrowRelease;
    vt::Event<> OnArrowCreated;
    // The bow asks for the gameplay buttons hidden while the player pulls and shown when the bow is ready.
    vt::Event<bool> OnShowButtons;

    // Whether the game runs: aiming and shooting act only then. The game controller sets it when it places
    // the bow; a bow without it never aims.
    std::function<bool()> pGameRunning;

    // The bow's sprite renderer, fetched from the bow itself when the setting is empty.
    vt::SpriteRenderer* m_SpriteRenderer();

    void SetArrow(const vt::Ref<vt::GameObject>& arrowTemplate, bool overrideDefaultTemplate);
    void RemoveArrow();
    void HideParabolaPoints();
    // Lets the string go without shooting (a second finger came down to pinch): the arrow goes back to
    // rest and the flight curve hides.
    void CancelPull();
    void OnGameStart();
    void StopControls();
    void OnLevelComplete();
    void OnLevelFailed();
    void OnGoToMainMenu();
    void SetParabolaPoints(const std::vector<vt::Ref<vt::GameObject>>& points) { m_ParabolaPoints = points; }
    void SetBowPointFollow(vt::GameObject* point) { m_Point = point; }
    // The level's rules the bow follows: the controls tutorial on its first pull, and the trajectory
    // preview's step between dots.
    void SetLevelRules(bool showControlsTutorial, float parabolaTimeDiff);
    void SetTutorialManager(TutorialManager* tutorialManager);
    vt::SpritePtr GetArrowSprite() const;
    // The press going on now is not a pull: it put the bow on a spot, under the pointer, and holding it
    // there must not aim (nor shoot on release).
    void IgnoreCurrentPress() { mIgnorePress = true; }

    // Aims as a drag does: the bow turned to this angle (degrees, 0 along +x) and the string pulled this
    // far (0..1), with the flight preview. The pointer and the keyboard both aim through it.
    void AimAt(float thetaDegrees, float length);
    // The aim above the horizontal in the direction the bow shoots, in degrees.
    float aimElevation() const;
    // +1 while the bow shoots to the right, -1 to the left (a left-handed level): the keys turn and pull
    // relative to it, so a bow aimed to the left pulls with Right.
    float Facing() const;

    // Read by tests and the HUD.
    vt::GameObject* loadedArrow() const { return mArrow.get(); }
    float pullLength() const { return mLength; }
    bool isPulling() const { return mPullingArrow; }

    void Start() override;
    void Update() override;
    void OnMouseDown() override;

private:
    bool GameRunning() const { return pGameRunning && pGameRunning(); }
    void TearDown(bool hideDots);
    void BeginPull();
    void AimStep();
    void KeyAimStep();
    void Shoot();
    void ApplyDragBox();
    vt::Vector3 PointerWorld() const;
    bool ShowTrajectory() const;
    bool ControlsTutorialDue() const;

    vt::Ref<vt::GameObject> mArrow;
    vt::Ref<ParabolaTest> mArrowScript;
    float mArrowStartX = 0.7f;
    float mLength = 0.0f;
    vt::Vector3 mStringResetPosition;
    float mStartTouchDistanceFromBowPoint = 0.0f;
    bool mPullingArrow = false;
    bool mTornDown = false;  // once torn down the bow no longer follows the game's events
    bool mShowControlsTutorial = false;
    bool mIgnorePress = false;
    bool mKeyPulling = false;  // the pull going on was started by the keyboard
    float mKeyHeldFor = 0.0f;
    std::optional<float> mParabolaTimeDiff;
    vt::Ref<TutorialManager> mTutorialManager;
    vt::Ref<vt::BoxCollider> mBoxCollider;
};

}  // namespace vantrel
