#include "tutorial_hints_builder.h"

#include <string>

#include "art/palette.h"
#include "bow/bow_arrow_controller.h"
#include "bow/bow_position_updater.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_art.h"
#include "ui/ui_screen.h"
#include "ui_style.h"

namespace vantrel {
namespace {

const vt::Color kDim = palette::kNight.WithAlpha(0.62f);
constexpr float kFar = 6000;  // past every edge of any screen, in canvas units

// Keeps a hint's focus on its control wherever that is drawn (any window shape, any zoom): on a UI
// control's centre, or on the bow's place on the screen. The dim, the ring and the hand are its children.
class HintFocus : public vt::Behaviour<HintFocus> {
public:
    vt::Ref<vt::RectTransform> m_Control;  // none: the bow, or with m_BowSpot the first spot shown
    bool m_BowSpot = false;

    void LateUpdate() override {
        if (LevelMirrored() != mMirrored) Mirror();
        vt::RectTransform* self = GetComponent<vt::RectTransform>();
        vt::Transform* parent = transform().parent();
        vt::RectTransform* area = parent ? parent->gameObject()->GetComponent<vt::RectTransform>() : nullptr;
        if (!self || !area) return;
        vt::Vector2 screen;
        if (vt::RectTransform* control = m_Control.get()) {
            screen = control->screenRect().center();
        } else {
            vt::Camera* camera = vt::Camera::main();
            const vt::Transform* target = m_BowSpot ? ShownSpot() : Bow();
            if (!target || !camera) return;
            const vt::Vector3 at = camera->WorldToScreenPoint(target->position());
            screen = {at.x, at.y};
        }
        vt::Vector2 local;
        if (area->ScreenPointToLocal(screen, local)) self->SetAnchoredPosition(local + m_Offset);
    }

    vt::Vector2 m_Offset;  // from the control's centre to the bright window's

private:
    static bool LevelMirrored() {
        GameManager* game = GameManager::pInstance.get();
        return game && game->m_LevelManager && game->m_LevelManager->pMirrored();
    }
    // In a mirrored level (left-handed play) the hint is mirrored too: the bright window lies behind the
    // bow on its right, and the hand pulls to the right, or comes at a control swapped to the other
    // side from that side.
    void Mirror() {
        mMirrored = !mMirrored;
        m_Offset.x = -m_Offset.x;
        for (TutorialArrow* hand : GetComponentsInChildren<TutorialArrow>(true)) {
            hand->m_Position1.x = -hand->m_Position1.x;
            hand->m_Position2.x = -hand->m_Position2.x;
            if (vt::RectTransform* rt = hand->m_RectTransform.get()) {
                const vt::Vector2 at = rt->anchoredPosition();
                rt->SetAnchoredPosition({-at.x, at.y});  // the pivot is the fingertip: it stays
            }
            const vt::Vector3 turn = hand->transform().localEulerAngles();
            hand->transform().SetLocalEulerAngles({turn.x, turn.y, -turn.z});
            // It heads for the mirrored first point from here.
            if (hand->enabled()) {
                hand->SetEnabled(false);
                hand->SetEnabled(true);
            }
        }
    }

    bool mMirrored = false;

    static const vt::Transform* Bow() {
        GameManager* game = GameManager::pInstance.get();
        BowArrowController* bow = game ? game->m_BowArrowController.get() : nullptr;
        return bow ? &bow->transform() : nullptr;
    }
    static const vt::Transform* ShownSpot() {
        for (BowPositionUpdater* spot : vt::FindObjectsOfType<BowPositionUpdater>())
            if (spot->isShown()) return &spot->transform();
        return nullptr;
    }
};

vt::Image* DimPart(vt::Transform& focus, const char* name, vt::Vector2 min, vt::Vector2 max, bool blocking) {
    vt::Image* image = vt::CreateImage(focus, name, max - min, (min + max) * 0.5f, kDim);
    image->sprite = vt::Sprites::Get("Pixel");
    // A blocking dim catches the pointer: while the hint shows, only the bright control takes a press.
    image->raycastTarget = blocking;
    return image;
}

// The screen dimmed all round a bright window on the focus, with a glowing ring around it when `ring`.
// A tap hint's dim blocks every other control; the bow's drag hint only shades them (the player may
// still open the settings or leave before the first shot).
void Spotlight(vt::Transform& focus, vt::Vector2 half, bool ring, bool blocking) {
    DimPart(focus, "DimBelow", {-kFar, -kFar}, {kFar, -half.y}, blocking);
    DimPart(focus, "DimAbove", {-kFar, half.y}, {kFar, kFar}, blocking);
    DimPart(focus, "DimLeft", {-kFar, -half.y}, {-half.x, half.y}, blocking);
    DimPart(focus, "DimRight", {half.x, -half.y}, {kFar, half.y}, blocking);
    if (ring) Picture(focus, "Ring", "TutorialRing", half * 2.6f, {});
}

// The focus of a hint: a point that follows `control` (or the bow, when none) on the screen.
vt::Transform& Focus(vt::Transform& content, vt::RectTransform* control, vt::Vector2 offset = {}) {
    vt::RectTransform* focus = vt::CreateRect(content, "Focus", {0, 0});
    auto* follow = focus->gameObject()->AddComponent<HintFocus>();
    follow->m_Control = control;
    follow->m_Offset = offset;
    return focus->transform();
}

// The hand, its fingertip gliding between two points near the focus, turned by `degrees` (0 points up).
void Hand(vt::Transform& focus, vt::Vector2 from, vt::Vector2 to, float degrees, float speed) {
    vt::Image* hand = Picture(focus, "Hand", "TutorialHand", {110, 110}, {});
    vt::RectTransform* rt = hand->GetComponent<vt::RectTransform>();
    rt->SetPivot({kHandTipX, kHandTipY});
    rt->SetAnchoredPosition(from);
    hand->transform().SetLocalEulerAngles({0, 0, degrees});
    auto* glide = hand->gameObject()->AddComponent<TutorialArrow>();
    glide->m_RectTransform = rt;
    glide->m_Position1 = to;
    glide->m_Position2 = from;
    glide->m_Speed = speed;
}

// A short line of text on a light pill, across the top of the play area.
void Caption(vt::Transform& parent, const std::string& text, float y = -120) {
    vt::Image* pill = Sliced(parent, "CaptionPill", "RoundedRect", {690, 72}, {}, palette::kPill);
    pill->raycastTarget = false;
    vt::RectTransform* rt = pill->GetComponent<vt::RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetAnchoredPosition({0, y});
    vt::Text* label = BoldLabel(pill->transform(), "TxtHint", text, {670, 66}, {}, 27, kInk);
    label->raycastTarget = false;
}

UIScreen* HintScreen(vt::Transform& root, const std::string& name, vt::GameObject*& content) {
    UIScreen* screen = ScreenRoot<UIScreen>(root, name, content);
    screen->_State = State::NON_INTERACTIVE;
    return screen;
}

// Press by the bow, pull back and down, let go: the hand shows the drag, from the bow backwards. The
// bright window takes in the bow and the room behind it for the pull.
void DragHint(vt::Transform& root, const std::string& name, const std::string& text) {
    vt::GameObject* content = nullptr;
    HintScreen(root, name, content);
    vt::Transform& focus = Focus(content->transform(), nullptr, {-40, 0});
    Spotlight(focus, {220, 190}, false, false);
    Hand(focus, {20, -5}, {-110, -85}, 20, 140);
    Caption(content->transform(), text);
}

// Tap this button: the screen dims but for the button, and the hand taps down on it from above.
void TapHint(vt::Transform& root, const std::string& name, vt::RectTransform* button, vt::Vector2 hand,
             float degrees, const std::string& text) {
    vt::GameObject* content = nullptr;
    HintScreen(root, name, content);
    vt::Transform& focus = Focus(content->transform(), button);
    Spotlight(focus, {52, 52}, true, true);
    Hand(focus, hand * 2.4f, hand, degrees, 120);
    Caption(content->transform(), text);
}

vt::RectTransform* Control(vt::Transform& canvas, const char* path) {
    vt::Transform* t = canvas.Find(path);
    return t ? t->gameObject()->GetComponent<vt::RectTransform>() : nullptr;
}

}  // namespace

void BuildTutorialHints(vt::Transform& canvas) {
    RegisterTutorialArt();
    vt::Transform& root = vt::CreateStretched(canvas, kTutorialHintsRoot)->transform();

    DragHint(root, "ControlsHint", "Pull back from the bow, then let go!");
    // The power-up buttons sit at the bottom right: the hand comes down on them from the upper left.
    TapHint(root, "LongTrajectoryButtonHint", Control(canvas, "PowerUpPanel/Content/BtnLongTrajectoryArrow"),
            {-25, 45}, -145, "Tap here to see an arrow's whole flight");
    TapHint(root, "HammerButtonHint", Control(canvas, "PowerUpPanel/Content/BtnHammer"), {-25, 45}, -145,
            "Tap the hammer!");
    {
        // The dot to smash carries its own pulsing ring and hand in the level; this is only the words.
        vt::GameObject* content = nullptr;
        HintScreen(root, "HammerStrikeHint", content);
        Caption(content->transform(), "Now tap the glowing dot to smash it!");
    }
    DragHint(root, "LongTrajectoryShotHint", "Now the curve shows the whole flight. Shoot!");

    // The bow-spot lesson: first the reposition button (top left: the hand comes from the lower right),
    // then the spots that it brings up.
    vt::GameObject* content = nullptr;
    UIScreen* spots = HintScreen(root, "UIBowRepositionTutorial", content);
    vt::GameObject* pressButton =
        vt::CreateStretched(content->transform(), "PressRepositionButton")->gameObject();
    vt::Transform& focus = Focus(pressButton->transform(), Control(canvas, "HUD/BtnBowReposition"));
    Spotlight(focus, {46, 46}, true, true);
    Hand(focus, {110, -90}, {40, -30}, 145, 120);
    Caption(pressButton->transform(), "Tap this button to move your bow");
    vt::GameObject* pressArea = vt::CreateStretched(content->transform(), "PressBowArea")->gameObject();
    vt::Transform& spot = Focus(pressArea->transform(), nullptr);
    spot.gameObject()->GetComponent<HintFocus>()->m_BowSpot = true;
    Hand(spot, {110, -110}, {30, -30}, 145, 140);
    Caption(pressArea->transform(), "Now tap a glowing spot to move your bow");
    pressArea->SetActive(false);
    auto* animator = spots->gameObject()->AddComponent<vt::Animator>();
    vt::Ref<vt::GameObject> first(pressButton), second(pressArea);
    animator->OnTrigger("PressRepositionButton", [first, second] {
        if (first) first->SetActive(true);
        if (second) second->SetActive(false);
    });
    animator->OnTrigger("PressBowArea", [first, second] {
        if (first) first->SetActive(false);
        if (second) second->SetActive(true);
    });
}

}  // namespace vantrel
