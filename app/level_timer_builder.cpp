/*
 * Builds the level timer's object tree on a template root taken from the template library.
 * AddCodeBuiltTemplates registers the art, asks the library for the root and passes it to
 * BuildLevelTimer, which lays out the card, clock, text and bar. The UILevelTimer component on
 * that root receives the panel, text, fill image and colours it works with.
 */
#include "level_timer_builder.h"

#include "art/palette.h"
#include "platform/content/content.h"
#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/screens/ui_level_timer.h"
#include "ui_art.h"
#include "ui_style.h"

namespace vantrel {
namespace {

constexpr vt::Vector2 kCard{380, 50};
// Four units larger than the bar on each side, so the track still shows as a rim around a full
// bar.
constexpr vt::Vector2 kTrack{kTimerBarSize.x + 8, kTimerBarSize.y + 8};

// The timer screen over the whole canvas, hidden until its level timer shows it; it takes no input.
void BuildLevelTimer(vt::GameObject& root) {
    auto* rect = root.AddComponent<vt::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* screen = root.AddComponent<UILevelTimer>();
    screen->_Visible = false;
    screen->_State = State::NON_INTERACTIVE;
    vt::RectTransform* content = vt::CreateStretched(root.transform(), "Content");
    screen->m_Panel = content->gameObject();

    // A light card on a darker edge, like the HUD's counters, just below their line.
    vt::Image* edge = Sliced(content->transform(), "TimerCardEdge", "RoundedRect", kCard + vt::Vector2{4, 4},
                             {}, kInk.WithAlpha(0.35f));
    vt::RectTransform* edgeRect = edge->GetComponent<vt::RectTransform>();
    // Anchors and pivot share the top centre, so -86 is the gap from the canvas top to the edge's
    // top at any canvas height; 54 high, it ends 140 down.
    edgeRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    edgeRect->SetPivot({0.5f, 1});
    edgeRect->SetAnchoredPosition({0, -86});
    vt::Image* card = Sliced(edge->transform(), "TimerCard", "RoundedRect", kCard, {}, palette::kPill);

    Picture(card->transform(), "Clock", "IconClock", {34, 34}, {-kCard.x / 2 + 24, 0}, kInk);
    screen->m_TxtTimeLeft = BoldLabel(card->transform(), "TxtTimeLeft", "", {88, 40}, {-kCard.x / 2 + 90, 0},
                                      22, kInk, vt::TextAnchor::MiddleCenter);
    // Worked out from the card's right end: 190 - 14 = 176 is the track's right edge, so a longer
    // bar grows left, towards the text that ends at -56.
    const float barX = kCard.x / 2 - 14 - kTrack.x / 2;
    vt::Image* track =
        Sliced(card->transform(), "TimerTrack", "RoundedRect", kTrack, {barX, 0}, palette::kMist);
    vt::Image* fill =
        vt::CreateImage(track->transform(), "TimerFill", kTimerBarSize, {}, palette::kGreen.base);
    fill->sprite = vt::Sprites::Get("TimerBar");
    fill->type = vt::ImageType::Filled;
    fill->fillMethod = vt::FillMethod::Horizontal;
    fill->raycastTarget = false;
    screen->m_FillImage = fill;
    screen->m_FillColor = palette::kGreen.base;
    screen->m_WarnColor = palette::kRed.base;
    screen->m_TextColor = kInk;
}

}  // namespace

void AddCodeBuiltTemplates(vt::TemplateLibrary& library) {
    // Comes first because the builder looks its sprites up by name.
    RegisterUiArt();
    if (vt::GameObject* timer = library.Create(kLevelTimerTemplate)) BuildLevelTimer(*timer);
}

}  // namespace vantrel
