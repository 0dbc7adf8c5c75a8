#include "end_screens_builder.h"

#include <string>

#include "art/palette.h"
#include "audio/sound_bank.h"
#include "core/level_manager.h"
#include "platform/game_object.h"
#include "platform/render/raster.h"
#include "platform/render/sprite_factory.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_level_complete.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "ui/screens/ui_reward_progress.h"
#include "ui/ui_button.h"
#include "ui/ui_item.h"
#include "ui/ui_main_action.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice.h"
#include "ui_art.h"
#include "ui_style.h"

namespace vantrel {
namespace {

const vt::Color kGold = palette::kGoldInk;

// Places a card's element by its centre's distance below the card's top edge, so the card can grow or
// shrink at the bottom without moving what is above.
template <class T>
T* FromTop(T* element, float below) {
    auto* rect = element->template GetComponent<vt::RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -below});
    return element;
}

UIGameOver* BuildGameOver(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UIGameOver>(canvas, "GameOver", content);
    // The card ends under the restart and menu buttons, and grows by the skip row when that is offered.
    constexpr float kWithoutSkip = 356, kWithSkip = 470;
    vt::Transform& card = Card(content, {600, kWithoutSkip});
    screen->m_Card = card.gameObject()->GetComponent<vt::RectTransform>();
    screen->m_CardHeightWithoutSkip = kWithoutSkip;
    screen->m_CardHeightWithSkip = kWithSkip;
    FromTop(BoldLabel(card, "TxtTitle", "LEVEL FAILED", {540, 64}, {}, 44, palette::kCrimson), 50);
    screen->m_LevelFailCauseImage = FromTop(Picture(card, "LevelFailCause", "Bow", {96, 96}, {}), 132);
    screen->m_TxtLevelFailReason =
        FromTop(BoldLabel(card, "TxtLevelFailReason", "", {540, 48}, {}, 30, kInk), 210);
    FromTop(SpriteButton(card, "BtnRestart", "Restart", "ButtonBlue", {200, 64}, {-110, 0}), 286)
        ->gameObject()
        ->AddComponent<UIMainAction>();
    FromTop(SpriteButton(card, "BtnQuit", "Menu", "ButtonRed", {200, 64}, {110, 0}), 286);
    screen->m_BtnSkipLevel =
        FromTop(SpriteButton(card, "BtnSkipLevel", "Skip Level", "ButtonGreen", {300, 60}, {-42, 0}), 374);
    screen->m_BtnWatchVideo =
        FromTop(SpriteButton(card, "BtnWatchVideo", "AD", "ButtonGreen", {72, 60}, {160, 0}), 374);
    screen->m_NoVideoNotice = FromTop(NoVideoNotice(card, {560, 30}, {}), 428);
    return screen;
}

// A button whose caption sits right of a play badge: it asks for a rewarded video.
UIButton* VideoButton(vt::Transform& parent, const std::string& name, const std::string& label,
                      const char* sprite, vt::Vector2 size, vt::Vector2 position) {
    UIButton* button = SpriteButton(parent, name, "", sprite, size, position);
    vt::Transform& face = button->transform();
    Picture(face, "PlayBadge", "PlayBadge", {34, 34}, {-size.x * 0.5f + 34, 2});
    button->_Text =
        BoldLabel(face, "Txt" + name, label, {size.x - 64, size.y}, {24, 2}, 22, vt::Color::white());
    button->_Text->wrap = false;
    return button;
}

// A light rounded strip inside a card, for a row of figures.
vt::Image* Strip(vt::Transform& parent, const std::string& name, vt::Vector2 size, vt::Vector2 position) {
    return Sliced(parent, name, "RoundedRect", size, position, kInk.WithAlpha(0.07f));
}

// A horizontal bar: a faint rounded track ("BarTrack") and, inset by `inset` all round, a green fill that
// starts empty; returns the fill.
vt::Image* ProgressBar(vt::Transform& parent, const std::string& fillName, vt::Vector2 size,
                       vt::Vector2 position, float inset, vt::Color trackTint) {
    vt::Image* track = Sliced(parent, "BarTrack", "RoundedRect", size, position, trackTint);
    vt::Image* fill = vt::CreateImage(track->transform(), fillName, {size.x - 2 * inset, size.y - 2 * inset},
                                      {}, palette::kRewardGreen);
    fill->sprite = vt::Sprites::Get("Pixel");
    fill->type = vt::ImageType::Filled;
    fill->fillMethod = vt::FillMethod::Horizontal;
    fill->fillAmount = 0;
    return fill;
}

vt::Image* CoinIcon(vt::Transform& parent, vt::Vector2 size, vt::Vector2 position) {
    return Picture(parent, "CoinIcon", "Coin", size, position);
}

// The scored level-complete screen: stars over their faint slots, the arrow statistics or the three-star
// message, the counted coins beside the balance, a video for more coins and the three ways on.
UILevelComplete* BuildScoredLevelComplete(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UILevelComplete>(canvas, "ScoredLevelComplete", content);
    vt::Transform& card = Card(content, {640, 600});
    BoldLabel(card, "TxtTitle", "LEVEL COMPLETE!", {560, 64}, {0, 246}, 44, palette::kDeepGreen);

    const struct {
        vt::Vector2 position;
        float size;
    } stars[] = {{{-124, 140}, 100}, {{0, 158}, 128}, {{124, 140}, 100}};
    for (int i = 0; i < 3; ++i) {
        const auto& at = stars[i];
        Picture(card, "StarSlot" + std::to_string(i + 1), "Star", {at.size, at.size}, at.position,
                kInk.WithAlpha(0.13f));
        screen->m_Stars.emplace_back(
            Picture(card, "Star" + std::to_string(i + 1), "Star", {at.size, at.size}, at.position));
    }

    screen->m_TxtArrowsUsed =
        BoldLabel(card, "TxtArrowsUsed", "Arrows Used : 0", {540, 36}, {0, 58}, 26, kInk);
    screen->m_TxtMaxArrowsFor3Star = BoldLabel(card, "TxtMaxArrowsFor3Star", "Maximum Arrows for 3 Star : 0",
                                               {540, 32}, {0, 24}, 22, kInk.WithAlpha(0.7f));
    screen->m_Txt3StarMessage =
        BoldLabel(card, "Txt3StarMessage", "PERFECT AIM!", {540, 48}, {0, 42}, 36, palette::kGoldInk);
    screen->m_Txt3StarMessage->gameObject()->SetActive(false);

    // Earned coins on the left of the strip, the balance on the right.
    vt::Transform& coins = Strip(card, "CoinStrip", {520, 72}, {0, -42})->transform();
    CoinIcon(coins, {48, 48}, {-222, 0});
    screen->m_TxtEarnedCoins =
        BoldLabel(coins, "TxtEarnedCoins", "0", {170, 56}, {-105, 0}, 36, kGold, vt::TextAnchor::MiddleLeft);
    BoldLabel(coins, "TxtTotalCaption", "TOTAL", {90, 40}, {70, 0}, 20, kInk.WithAlpha(0.6f),
              vt::TextAnchor::MiddleRight);
    CoinIcon(coins, {34, 34}, {140, 0});
    screen->m_TxtTotalCoins =
        BoldLabel(coins, "TxtTotalCoins", "0", {90, 48}, {207, 0}, 28, kInk, vt::TextAnchor::MiddleLeft);

    // The video offer, with the doubled coins it stands for.
    UIButton* video = VideoButton(card, "BtnWatchVideo", "Watch Video", "ButtonGreen", {400, 68}, {0, -130});
    // The caption keeps between the play badge and the coin, so a larger text size shrinks it before
    // it runs under the coin.
    video->_Text->GetComponent<vt::RectTransform>()->SetAnchoredPosition({-34, 2});
    video->_Text->GetComponent<vt::RectTransform>()->SetSizeDelta({220, 68});
    vt::Transform& face = video->transform();
    CoinIcon(face, {32, 32}, {96, 2});
    screen->m_TxtDoubleCoins = BoldLabel(face, "TxtDoubleCoins", "0", {80, 44}, {154, 2}, 26,
                                         vt::Color::white(), vt::TextAnchor::MiddleLeft);

    screen->m_NoVideoNotice = NoVideoNotice(card, {560, 24}, {0, -177});
    SpriteButton(card, "BtnMenu", "Menu", "ButtonRed", {176, 66}, {-196, -222});
    SpriteButton(card, "BtnRestart", "Restart", "ButtonBlue", {176, 66}, {0, -222});
    SpriteButton(card, "BtnNext", "Next", "ButtonGreen", {176, 66}, {196, -222})
        ->gameObject()
        ->AddComponent<UIMainAction>();

    screen->m_CoinSFX = SoundBank::Get("CoinCount");
    return screen;
}

// The reward bar: a compact card at the bottom of the screen that leaves the level playable, with the
// bar running towards a present, its percentage, and two ways to fill it by video.
UIRewardProgress* BuildRewardProgress(vt::Transform& canvas) {
    vt::RectTransform* root = vt::CreateStretched(canvas, "RewardProgress");
    auto* screen = root->gameObject()->AddComponent<UIRewardProgress>();
    screen->_Visible = false;
    screen->_State = State::INTERACTIVE;
    vt::RectTransform* content = vt::CreateStretched(root->transform(), "Content");
    screen->m_Panel = content->gameObject();

    vt::Image* card = Sliced(content->transform(), "Panel", "Panel", {600, 226}, {});
    auto* cardRect = card->GetComponent<vt::RectTransform>();
    cardRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    cardRect->SetPivot({0.5f, 0});
    cardRect->SetAnchoredPosition({0, 12});
    vt::Transform& panel = card->transform();
    BoldLabel(panel, "TxtTitle", "FILL THE BAR FOR A FREE POWER-UP!", {440, 36}, {-50, 77}, 20, kInk);

    vt::Image* fill = ProgressBar(panel, "RewardFill", {420, 36}, {-50, 29}, 4, kInk.WithAlpha(0.15f));
    vt::Transform& track = *fill->transform().parent();
    auto* bar = fill->gameObject()->AddComponent<UIItem>();
    bar->_Background = fill;
    bar->_Text = BoldLabel(track, "TxtPercentage", "0%", {200, 36}, {}, 22, kInk);
    screen->m_RewardProgress = bar;
    Picture(panel, "Gift", "Gift", {96, 96}, {222, 41});

    VideoButton(panel, "BtnWatchVideo", "Watch Video", "ButtonGreen", {230, 60}, {-125, -35});
    VideoButton(panel, "BtnBoostProgress", "Boost +10%", "ButtonBlue", {230, 60}, {125, -35});
    screen->m_NoVideoNotice = NoVideoNotice(panel, {560, 24}, {0, -90});
    return screen;
}

// The reward dialog: the power-up won, glowing, with its name, and the single or the doubled claim.
UIPowerupRewardClaimDb* BuildClaimDialog(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UIPowerupRewardClaimDb>(canvas, "RewardClaim", content);
    vt::Transform& card = Card(content, {540, 490});
    BoldLabel(card, "TxtTitle", "FREE POWER-UP!", {480, 60}, {0, 168}, 42, palette::kGoldInk);
    Picture(card, "Glow", "Glow", {280, 280}, {0, 44}, palette::kYellow.light);
    vt::Image* icon = Picture(card, "PowerUpIcon", "Gift", {140, 140}, {0, 46});
    auto* item = icon->gameObject()->AddComponent<UIItem>();
    item->_Background = icon;
    item->_Text = BoldLabel(icon->transform(), "TxtPowerUpName", "", {440, 44}, {0, -108}, 30, kInk);
    screen->m_PowerUpIcon = item;

    SpriteButton(card, "BtnClaim", "Claim", "ButtonBlue", {210, 68}, {-118, -152});
    VideoButton(card, "BtnClaimX", "Claim x2", "ButtonGreen", {210, 68}, {118, -152});
    screen->m_NoVideoNotice = NoVideoNotice(card, {500, 30}, {0, -212});
    return screen;
}

UILevelCompleteV2* BuildLevelComplete(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UILevelCompleteV2>(canvas, "LevelComplete", content);
    vt::Transform& card = Card(content, {600, 420});
    BoldLabel(card, "TxtTitle", "LEVEL COMPLETE!", {540, 64}, {0, 160}, 44, palette::kDeepGreen);

    // Progress towards the next skin: its icon filling over a faint copy, a bar and the percentage.
    vt::GameObject* skin = vt::CreateRect(card, "NewSkinPanel", {540, 200}, {0, 40})->gameObject();
    BoldLabel(skin->transform(), "TxtNextSkin", "NEXT BOW", {300, 32}, {0, 72}, 22, kInk);
    vt::Image* mask = vt::CreateImage(skin->transform(), "MaskIcon", {124, 124}, {0, -4},
                                      vt::Color::black().WithAlpha(0.25f));
    mask->preserveAspect = true;
    vt::Image* fill = vt::CreateImage(skin->transform(), "ProgressBarIcon", {124, 124}, {0, -4});
    fill->preserveAspect = true;
    fill->type = vt::ImageType::Filled;
    fill->fillMethod = vt::FillMethod::Vertical;  // fills from the bottom up
    fill->fillAmount = 0;
    vt::Image* bar = ProgressBar(skin->transform(), "HorizontalProgressBar", {360, 26}, {-30, -96}, 0,
                                 kInk.WithAlpha(0.18f));
    screen->m_TxtPercentage =
        BoldLabel(skin->transform(), "TxtPercentage", "0%", {100, 32}, {200, -96}, 24, kInk);
    screen->m_NewSkinPanel = skin;
    screen->m_MaskIcon = mask;
    screen->m_ProgressBarIcon = fill;
    screen->m_HorizontalProgressBar = bar;

    vt::GameObject* normal = vt::CreateRect(card, "NormalSkinPanel", {540, 200}, {0, 40})->gameObject();
    BoldLabel(normal->transform(), "TxtWellDone", "Every target burst.", {500, 48}, {0, 0}, 28, kInk);
    normal->SetActive(false);
    screen->m_NormalSkinPanel = normal;

    SpriteButton(card, "BtnNext", "Next", "ButtonGreen", {220, 66}, {0, -140})
        ->gameObject()
        ->AddComponent<UIMainAction>();
    return screen;
}

}  // namespace

EndScreens BuildEndScreens(vt::Transform& canvas, UIManager& ui) {
    RegisterUiArt();
    EndScreens out;
    out.gameOver = BuildGameOver(canvas);
    ui._UIGameOver = out.gameOver;
    out.levelComplete = BuildLevelComplete(canvas);
    ui._UILevelCompleteV2 = out.levelComplete;
    out.scoredLevelComplete = BuildScoredLevelComplete(canvas);
    ui._UILevelComplete = out.scoredLevelComplete;
    out.rewardProgress = BuildRewardProgress(canvas);
    ui._UIRewardProgress = out.rewardProgress;
    out.claimDialog = BuildClaimDialog(canvas);
    ui._UIPowerupClaimDb = out.claimDialog;
    return out;
}

void ConnectEndScreens(const EndScreens& screens, LevelManager* levels) {
    if (screens.gameOver) screens.gameOver->m_LevelManager = levels;
    if (screens.levelComplete) screens.levelComplete->m_LevelManager = levels;
}

}  // namespace vantrel
