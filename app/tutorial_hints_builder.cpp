#include "tutorial_hints_builder.h"

#include <string>

#include "art/palette.h"
#include "platform/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/sprites.h"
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

// Where a control sits on the canvas: a corner (or edge) of the screen it is anchored to, and its
// centre's offset from there, in canvas units.
struct Spot {
    vt::Vector2 anchor;
    vt::Vector2 centre;
};

// The controls the hints point at, placed as the HUD places them.
constexpr Spot kBow{{0, 0}, {150, 300}};
constexpr Spot kHammerButton{{1, 0}, {-154, 66}};
constexpr Spot kLongTrajectoryButton{{1, 0}, {-256, 66}};
constexpr Spot kBowRepositionButton{{0, 1}, {60, -186}};

vt::Image* DimPart(vt::Transform& parent, const char* name, vt::Vector2 anchorMin, vt::Vector2 anchorMax,
                   vt::Vector2 offsetMin, vt::Vector2 offsetMax, bool blocking) {
    vt::Image* image = vt::CreateImage(parent, name, {0, 0}, {}, kDim);
    image->sprite = vt::Sprites::Get("Pixel");
    vt::RectTransform* rt = image->GetComponent<vt::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
    // A blocking dim catches the pointer: while the hint shows, only the bright control takes a press.
    image->raycastTarget = blocking;
    return image;
}

// The screen dimmed all round a bright window over one control, with a glowing ring around it. A tap
// hint's dim blocks every other control; the bow's drag hint only shades them (the player may still
// open the settings or leave before the first shot).
void Spotlight(vt::Transform& parent, Spot spot, vt::Vector2 half, bool ring, bool blocking) {
    const vt::Vector2 a = spot.anchor, c = spot.centre;
    DimPart(parent, "DimBelow", {0, 0}, {1, a.y}, {0, 0}, {0, c.y - half.y}, blocking);
    DimPart(parent, "DimAbove", {0, a.y}, {1, 1}, {0, c.y + half.y}, {0, 0}, blocking);
    DimPart(parent, "DimLeft", {0, a.y}, {a.x, a.y}, {0, c.y - half.y}, {c.x - half.x, c.y + half.y},
            blocking);
    DimPart(parent, "DimRight", {a.x, a.y}, {1, a.y}, {c.x + half.x, c.y - half.y}, {0, c.y + half.y},
            blocking);
    if (!ring) return;
    vt::Image* glow = Picture(parent, "Ring", "TutorialRing", half * 2.6f, {});
    vt::RectTransform* rt = glow->GetComponent<vt::RectTransform>();
    rt->SetAnchors(a, a);
    rt->SetAnchoredPosition(c);
}

// The hand, its fingertip gliding between two points near `spot`, turned by `degrees` (0 points up).
void Hand(vt::Transform& parent, Spot spot, vt::Vector2 from, vt::Vector2 to, float degrees, float speed) {
    vt::Image* hand = Picture(parent, "Hand", "TutorialHand", {110, 110}, {});
    vt::RectTransform* rt = hand->GetComponent<vt::RectTransform>();
    rt->SetAnchors(spot.anchor, spot.anchor);
    rt->SetPivot({kHandTipX, kHandTipY});
    rt->SetAnchoredPosition(spot.centre + from);
    hand->transform().SetLocalEulerAngles({0, 0, degrees});
    auto* glide = hand->gameObject()->AddComponent<TutorialArrow>();
    glide->m_RectTransform = rt;
    glide->m_Position1 = spot.centre + to;
    glide->m_Position2 = spot.centre + from;
    glide->m_Speed = speed;
}

// A short line of text on a light pill, across the top of the play area.
void Caption(vt::Transform& parent, const std::string& text, float y = -120) {
    vt::Image* pill = Sliced(parent, "CaptionPill", "RoundedRect", {720, 76}, {}, palette::kPill);
    pill->raycastTarget = false;
    vt::RectTransform* rt = pill->GetComponent<vt::RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetAnchoredPosition({0, y});
    vt::Text* label = BoldLabel(pill->transform(), "TxtHint", text, {690, 70}, {}, 30, kInk);
    label->raycastTarget = false;
}

UIScreen* HintScreen(vt::Transform& root, const std::string& name, vt::GameObject*& content) {
    UIScreen* screen = ScreenRoot<UIScreen>(root, name, content);
    screen->_State = State::NON_INTERACTIVE;
    return screen;
}

// Press near the bow, pull back and down-left, let go: the hand shows the drag, from the bow backwards.
void DragHint(vt::Transform& root, const std::string& name, const std::string& text) {
    vt::GameObject* content = nullptr;
    HintScreen(root, name, content);
    Spotlight(content->transform(), kBow, {230, 190}, false, false);
    Hand(content->transform(), kBow, {-20, 0}, {-150, -80}, 20, 140);
    Caption(content->transform(), text);
}

// Tap this button: the screen dims but for the button, and the hand taps down on it from above.
void TapHint(vt::Transform& root, const std::string& name, Spot button, const std::string& text) {
    vt::GameObject* content = nullptr;
    HintScreen(root, name, content);
    Spotlight(content->transform(), button, {52, 52}, true, true);
    Hand(content->transform(), button, {-70, 120}, {-20, 40}, -145, 120);
    Caption(content->transform(), text);
}

}  // namespace

void BuildTutorialHints(vt::Transform& canvas) {
    RegisterTutorialArt();
    vt::Transform& root = vt::CreateStretched(canvas, kTutorialHintsRoot)->transform();

    DragHint(root, "ControlsHint", "Pull back from the bow and let go to shoot!");
    TapHint(root, "LongTrajectoryButtonHint", kLongTrajectoryButton,
            "Tap here to see an arrow's whole flight");
    TapHint(root, "HammerButtonHint", kHammerButton, "Tap the hammer!");
    {
        // The dot to smash carries its own pulsing ring and hand in the level; this is only the words.
        vt::GameObject* content = nullptr;
        HintScreen(root, "HammerStrikeHint", content);
        Caption(content->transform(), "Now tap the glowing dot to smash it!");
    }
    DragHint(root, "LongTrajectoryShotHint", "The dotted curve now shows the whole flight. Shoot!");

    // The bow-spot lesson: first the reposition button, then the spots that it brings up.
    vt::GameObject* content = nullptr;
    UIScreen* spots = HintScreen(root, "UIBowRepositionTutorial", content);
    vt::GameObject* pressButton =
        vt::CreateStretched(content->transform(), "PressRepositionButton")->gameObject();
    Spotlight(pressButton->transform(), kBowRepositionButton, {46, 46}, true, true);
    Hand(pressButton->transform(), kBowRepositionButton, {110, -90}, {40, -30}, 145, 120);
    Caption(pressButton->transform(), "Tap this button to move your bow");
    vt::GameObject* pressArea = vt::CreateStretched(content->transform(), "PressBowArea")->gameObject();
    Caption(pressArea->transform(), "Now tap a glowing spot: your bow jumps there");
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
