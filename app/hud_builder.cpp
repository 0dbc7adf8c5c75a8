#include "hud_builder.h"

#include <string>

#include "art/palette.h"
#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "powerups/ui_power_up.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_game_play_button.h"
#include "ui/ui_item.h"
#include "ui_art.h"
#include "ui_style.h"

namespace vantrel {
namespace {

// Pills are opaque with a dark edge, so a caption reads over a wall or a target that runs under it.
const vt::Color kPill = palette::kPill;
const vt::Color kPillEdge = kInk.WithAlpha(0.35f);
constexpr float kPillEdgeWidth = 2;

void Anchor(vt::RectTransform* rt, vt::Vector2 anchor, vt::Vector2 position) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(position);
}

// A caption pill on its edge: the same shape a little larger and darker, the pill centred in it. The
// edge is the object that is placed (and the pill's parent, so the pill draws over it).
vt::Image* Pill(vt::Transform& parent, const std::string& name, vt::Vector2 size, vt::Vector2 anchor,
                vt::Vector2 position) {
    const float grow = 2 * kPillEdgeWidth;
    vt::Image* edge =
        Sliced(parent, name + "Edge", "RoundedRect", {size.x + grow, size.y + grow}, {}, kPillEdge);
    edge->raycastTarget = false;
    Anchor(edge->GetComponent<vt::RectTransform>(), anchor,
           {position.x - (0.5f - anchor.x) * grow, position.y - (0.5f - anchor.y) * grow});
    return Sliced(edge->transform(), name, "RoundedRect", size, {}, kPill);
}

// A square HUD button showing a white glyph on a coloured sprite.
UIGamePlayButton* IconButton(vt::Transform& parent, const std::string& name, const char* icon,
                             const char* sprite, float side, vt::Vector2 anchor, vt::Vector2 position) {
    // Its clicks go to the HUD by the object's name, and the bow does not aim while the pointer is on it.
    auto* button = SpriteButton<UIGamePlayButton>(parent, name, "", sprite, {side, side}, {});
    Anchor(button->GetComponent<vt::RectTransform>(), anchor, position);
    Picture(button->transform(), "Icon", icon, {side * 0.66f, side * 0.66f}, {});
    return button;
}

// A booster: a big glyph button with its stock on a round badge. With no stock left the button dims and
// takes no clicks; while it is armed a warm glow lights it from behind.
UIGamePlayButton* BoosterButton(vt::Transform& parent, const std::string& name, const char* icon,
                                const char* sprite, vt::Vector2 position, vt::Ref<vt::Text>& count,
                                vt::Ref<vt::GameObject>& armedLook) {
    constexpr float kSide = 84, kGlow = 150;
    vt::Image* glow = Picture(parent, name + "Armed", "Glow", {kGlow, kGlow}, {}, palette::kGlow);
    Anchor(glow->GetComponent<vt::RectTransform>(), {0, 0},
           position - vt::Vector2{1, 1} * ((kGlow - kSide) / 2));
    glow->gameObject()->SetActive(false);
    armedLook = glow->gameObject();
    UIGamePlayButton* button = IconButton(parent, name, icon, sprite, kSide, {0, 0}, position);
    vt::Image* badge =
        Picture(button->transform(), "Badge", "Circle", {36, 36}, {34, 34}, palette::kButtonRed.base);
    vt::Text* label = BoldLabel(badge->transform(), "TxtCount", "0", {36, 36}, {0, 1}, 20, vt::Color::white(),
                                vt::TextAnchor::MiddleCenter);
    label->raycastTarget = false;
    count = label;
    vt::Image* look = button->_Background.get();
    button->onStateChage.Add([button, look] {
        const bool usable = button->pState() == State::INTERACTIVE;
        look->color = usable ? vt::Color::white() : vt::Color{0.62f, 0.66f, 0.72f, 0.85f};
    });
    return button;
}

// A hold-to-zoom button: an engine button (its interactable flag follows the camera size) whose pointer
// down and up drive the HUD's zoom.
vt::Button* ZoomButton(vt::Transform& parent, UIGamePlay* hud, const std::string& name,
                       const std::string& caption, vt::Vector2 position, void (UIGamePlay::*down)(),
                       void (UIGamePlay::*up)()) {
    auto* look = SpriteButton<UIGamePlayButton>(parent, name, caption, "ButtonBlue", {64, 64}, position, 34);
    auto* button = look->gameObject()->AddComponent<vt::Button>();
    auto* trigger = look->gameObject()->AddComponent<vt::EventTrigger>();
    trigger->onPointerDown.Add([hud, down](const vt::PointerEventData&) { (hud->*down)(); });
    trigger->onPointerUp.Add([hud, up](const vt::PointerEventData&) { (hud->*up)(); });
    return button;
}

}  // namespace

UIGamePlay* BuildHud(vt::Transform& canvas) {
    RegisterUiArt();
    vt::RectTransform* root = vt::CreateStretched(canvas, "HUD");
    auto* hud = root->gameObject()->AddComponent<UIGamePlay>();
    hud->_Visible = false;
    hud->m_Panel = root->gameObject();

    // Level number and coins, top left.
    vt::Image* levelPill = Pill(root->transform(), "LevelPill", {210, 56}, {0, 1}, {24, -20});
    hud->m_TxtLevel = BoldLabel(levelPill->transform(), "TxtLevel", "Level:1", {190, 56}, {}, 28, kInk,
                                vt::TextAnchor::MiddleCenter);
    vt::Image* coinPill = Pill(root->transform(), "CoinPill", {150, 48}, {0, 1}, {24, -86});
    Picture(coinPill->transform(), "CoinIcon", "Coin", {34, 34}, {-44, 0});
    hud->m_TxtTotalCons = BoldLabel(coinPill->transform(), "TxtTotalCoins", "0", {86, 48}, {22, 0}, 26, kInk,
                                    vt::TextAnchor::MiddleLeft);

    // Arrows left (classic mode) or time left (time mode), top centre.
    vt::Image* arrowPill = Pill(root->transform(), "ArrowPill", {200, 56}, {0.5f, 1}, {0, -20});
    // The arrows caption item sits on the edge, so hiding it (time mode) hides the whole pill.
    vt::Image* arrowEdge = arrowPill->transform().parent()->gameObject()->GetComponent<vt::Image>();
    auto* arrows = arrowEdge->gameObject()->AddComponent<UIItem>();
    arrows->_Background = arrowEdge;
    arrowPill->gameObject()->AddComponent<UIItem>()->_Background = arrowPill;
    // Tilted, the arrow stays inside the pill's height.
    vt::Image* arrowIcon = vt::CreateImage(arrowPill->transform(), "ArrowIcon", {72, 12}, {-40, 0});
    arrowIcon->sprite = vt::Sprites::Get("Arrow");
    arrowIcon->transform().SetLocalEulerAngles({0, 0, 28});
    arrowIcon->gameObject()->AddComponent<UIItem>()->_Background = arrowIcon;  // hides with the caption
    arrows->_Text = BoldLabel(arrowPill->transform(), "TxtNumArrowLeft", " X 0", {90, 56}, {46, 0}, 30, kInk,
                              vt::TextAnchor::MiddleLeft);
    hud->m_TxtNumArrowLeft = arrows;
    // The time left sits on a pill of its own in the same place, shown with it (ShowTimeLeftPill).
    vt::Image* timePill = Pill(root->transform(), "TimePill", {320, 56}, {0.5f, 1}, {0, -20});
    hud->m_TxtTimeLeft = BoldLabel(timePill->transform(), "TxtTimeLeft", "Time Left: 00:00", {300, 56}, {},
                                   28, kInk, vt::TextAnchor::MiddleCenter);
    hud->m_TxtTimeLeft->gameObject()->SetActive(false);
    timePill->transform().parent()->gameObject()->SetActive(false);

    // Top right, from the edge: restart, back to the menu, then settings and the skin store (those two
    // hide while the player aims).
    constexpr float kSide = 64, kGap = 12;
    auto slot = [&](int i) { return vt::Vector2{-24 - i * (kSide + kGap), -18}; };
    IconButton(root->transform(), "BtnRestart", "IconRestart", "ButtonBlue", kSide, {1, 1}, slot(0));
    IconButton(root->transform(), "BtnMenu", "IconHome", "ButtonBlue", kSide, {1, 1}, slot(1));
    hud->m_SettingsButton =
        IconButton(root->transform(), "BtnSettings", "IconGear", "ButtonGreen", kSide, {1, 1}, slot(2))
            ->gameObject();
    hud->m_SkinsButton =
        IconButton(root->transform(), "BtnStore", "IconSkins", "ButtonGreen", kSide, {1, 1}, slot(3))
            ->gameObject();

    // Under the coins: moves the bow to another spot, in a level that has some.
    hud->m_BtnBowReposition = IconButton(root->transform(), "BtnBowReposition", "IconBowSpot", "ButtonGreen",
                                         72, {0, 1}, {24, -150})
                                  ->gameObject();
    hud->m_BtnBowReposition->SetActive(false);

    // The two boosters, bottom left.
    hud->m_BtnSplitShot = BoosterButton(root->transform(), "BtnSplitShot", "IconSplitShot", "ButtonGreen",
                                        {24, 24}, hud->m_TxtSplitShotCount, hud->m_SplitShotArmed);
    hud->m_BtnGhostArrow =
        BoosterButton(root->transform(), "BtnGhostArrow", "IconGhost", "ButtonBlue", {24 + 84 + 18, 24},
                      hud->m_TxtGhostArrowCount, hud->m_GhostArrowArmed);

    // Hold-to-zoom, bottom right; hidden with the other buttons while aiming.
    vt::RectTransform* zoom = vt::CreateRect(root->transform(), "ZoomPanel", {64, 144});
    Anchor(zoom, {1, 0}, {-24, 24});
    hud->m_ZoomPanel = zoom->gameObject();
    hud->m_BtnZoomIn = ZoomButton(zoom->transform(), hud, "BtnZoomIn", "+", {0, 40},
                                  &UIGamePlay::OnPointerDownZoomIn, &UIGamePlay::OnPointerUpZoomIn);
    hud->m_BtnZoomOut = ZoomButton(zoom->transform(), hud, "BtnZoomOut", "-", {0, -40},
                                   &UIGamePlay::OnPointerDownZoomOut, &UIGamePlay::OnPointerUpZoomOut);
    return hud;
}

namespace {

// A count's badge shows only while there is something to show: an empty count is no red dot.
class CountBadge : public vt::Behaviour<CountBadge> {
public:
    vt::Ref<vt::Image> m_Badge;
    vt::Ref<vt::Text> m_Count;
    void LateUpdate() override {
        if (m_Badge && m_Count) m_Badge->SetEnabled(!m_Count->text.empty());
    }
};

// A power-up: its icon on a button, the count owned on a badge (the button's caption).
UIButton* PowerUpButton(vt::Transform& parent, const std::string& name, const char* icon,
                        vt::Vector2 position) {
    constexpr float kSide = 84;
    auto* button = SpriteButton<UIGamePlayButton>(parent, name, "", "ButtonNavy", {kSide, kSide}, {});
    Anchor(button->GetComponent<vt::RectTransform>(), {1, 0}, position);
    Picture(button->transform(), "Icon", icon, {kSide * 0.78f, kSide * 0.78f}, {});
    vt::Image* badge =
        Picture(button->transform(), "Badge", "Circle", {36, 36}, {34, 34}, palette::kButtonRed.base);
    vt::Text* label = BoldLabel(badge->transform(), "TxtCount", "", {36, 36}, {0, 1}, 20, vt::Color::white(),
                                vt::TextAnchor::MiddleCenter);
    label->raycastTarget = false;
    button->_Text = label;
    auto* shown = button->gameObject()->AddComponent<CountBadge>();
    shown->m_Badge = badge;
    shown->m_Count = label;
    return button;
}

}  // namespace

UIPowerUp* BuildPowerUpPanel(vt::Transform& canvas) {
    RegisterUiArt();
    vt::RectTransform* root = vt::CreateStretched(canvas, "PowerUpPanel");
    auto* panel = root->gameObject()->AddComponent<UIPowerUp>();
    // The buttons go on a content object that hiding switches off; the panel's own object stays active,
    // so that it can always be found by its path and shown again.
    vt::Transform& content = vt::CreateStretched(root->transform(), "Content")->transform();
    panel->m_Panel = content.gameObject();
    // Bottom right, left of the zoom buttons (64 wide at 24 from the edge): clear of the boosters at the
    // bottom left and of the bow's pull.
    panel->m_BtnHammer = PowerUpButton(content, "BtnHammer", "IconHammer", {-24 - 64 - 24, 24});
    panel->m_BtnLongTrajectoryArrow =
        PowerUpButton(content, "BtnLongTrajectoryArrow", "IconLongTrajectory", {-24 - 64 - 24 - 84 - 18, 24});
    return panel;
}

void HudSides::Show(bool mirrored) {
    if (mirrored == mMirrored) return;
    mMirrored = mirrored;
    for (const vt::Ref<vt::RectTransform>& group : m_Groups) {
        vt::RectTransform* rt = group.get();
        if (!rt) continue;
        const vt::Vector2 min = rt->anchorMin(), max = rt->anchorMax(), pivot = rt->pivot();
        const vt::Vector2 at = rt->anchoredPosition();
        rt->SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
        rt->SetPivot({1 - pivot.x, pivot.y});
        rt->SetAnchoredPosition({-at.x, at.y});
    }
}

HudSides* AddHudSides(UIGamePlay& hud, UIPowerUp& powerUps) {
    auto* sides = hud.gameObject()->AddComponent<HudSides>();
    for (vt::Transform* parent :
         {&hud.transform(), powerUps.m_Panel ? &powerUps.m_Panel->transform() : nullptr}) {
        if (!parent) continue;
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* rt = parent->GetChild(i)->gameObject()->GetComponent<vt::RectTransform>())
                sides->m_Groups.emplace_back(rt);
    }
    return sides;
}

void ShowTimeLeftPill(UIGamePlay& hud, bool shown) {
    vt::Text* caption = hud.m_TxtTimeLeft.get();
    vt::Transform* pill = caption ? caption->transform().parent() : nullptr;
    if (pill && pill->parent()) pill->parent()->gameObject()->SetActive(shown);
}

}  // namespace vantrel
