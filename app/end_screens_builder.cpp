#include "end_screens_builder.h"

#include <string>

#include "core/level_manager.h"
#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "ui/screens/ui_reward_progress.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui_style.h"

namespace vantrel {
namespace {

vt::Image* Stretch(vt::Image* image) {
    auto* rect = image->GetComponent<vt::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return image;
}

// A sprite button that tells its screens of clicks by its object name.
UIButton* EndButton(vt::Transform& parent, const std::string& name, const std::string& label,
                    const char* sprite, vt::Vector2 size, vt::Vector2 position) {
    vt::Image* image = vt::CreateImage(parent, name, size, position);
    image->sprite = vt::Sprites::Get(sprite);
    image->type = vt::ImageType::Sliced;
    auto* button = image->gameObject()->AddComponent<UIButton>();
    button->_State = State::INTERACTIVE;
    button->_Background = image;
    button->_HoverColor = vt::Color{0.88f, 0.88f, 0.88f, 1.0f};
    if (!label.empty())
        button->_Text = BoldLabel(image->transform(), "Txt" + name, label, size, {}, 24, vt::Color::white());
    return button;
}

// The dimmed backdrop and the centred card every end screen sits on; returns the card.
vt::Transform& Card(vt::GameObject* content, vt::Vector2 size) {
    Stretch(
        vt::CreateImage(content->transform(), "Shade", {}, {}, vt::Color::Hex(0x0B1A2C).WithAlpha(0.45f)));
    vt::Image* card = vt::CreateImage(content->transform(), "Panel", size, {0, 0});
    card->sprite = vt::Sprites::Get("Panel");
    card->type = vt::ImageType::Sliced;
    return card->transform();
}

// A screen root that stays active, with its content below it switched on and off by the screen.
template <class Screen>
Screen* ScreenRoot(vt::Transform& canvas, const std::string& name, vt::GameObject*& content) {
    vt::RectTransform* root = vt::CreateStretched(canvas, name);
    auto* screen = root->gameObject()->AddComponent<Screen>();
    screen->_Visible = false;
    screen->_State = State::INTERACTIVE;
    content = vt::CreateStretched(root->transform(), "Content")->gameObject();
    screen->m_Panel = content;
    return screen;
}

UIGameOver* BuildGameOver(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UIGameOver>(canvas, "GameOver", content);
    vt::Transform& card = Card(content, {600, 420});
    BoldLabel(card, "TxtTitle", "LEVEL FAILED", {540, 64}, {0, 160}, 44, vt::Color::Hex(0xD33F37));
    vt::Image* cause = vt::CreateImage(card, "LevelFailCause", {96, 96}, {0, 80});
    cause->sprite = vt::Sprites::Get("Bow");
    cause->preserveAspect = true;
    screen->m_LevelFailCauseImage = cause;
    screen->m_TxtLevelFailReason = BoldLabel(card, "TxtLevelFailReason", "", {540, 48}, {0, 4}, 30, kInk);
    EndButton(card, "BtnRestart", "Restart", "ButtonBlue", {200, 64}, {-110, -74});
    EndButton(card, "BtnQuit", "Menu", "ButtonRed", {200, 64}, {110, -74});
    screen->m_BtnSkipLevel =
        EndButton(card, "BtnSkipLevel", "Skip Level", "ButtonGreen", {300, 60}, {-42, -158});
    screen->m_BtnWatchVideo = EndButton(card, "BtnWatchVideo", "AD", "ButtonGreen", {72, 60}, {160, -158});
    return screen;
}

UILevelCompleteV2* BuildLevelComplete(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UILevelCompleteV2>(canvas, "LevelComplete", content);
    vt::Transform& card = Card(content, {600, 420});
    BoldLabel(card, "TxtTitle", "LEVEL COMPLETE!", {540, 64}, {0, 160}, 44, vt::Color::Hex(0x1F8A45));

    // Progress towards the next skin: its icon filling over a faint copy, a bar and the percentage.
    vt::GameObject* skin = vt::CreateRect(card, "NewSkinPanel", {540, 200}, {0, 40})->gameObject();
    BoldLabel(skin->transform(), "TxtNextSkin", "NEXT BOW", {300, 32}, {0, 76}, 22, kInk);
    vt::Image* mask = vt::CreateImage(skin->transform(), "MaskIcon", {110, 110}, {0, 12},
                                      vt::Color::black().WithAlpha(0.25f));
    mask->preserveAspect = true;
    vt::Image* fill = vt::CreateImage(skin->transform(), "ProgressBarIcon", {110, 110}, {0, 12});
    fill->preserveAspect = true;
    fill->type = vt::ImageType::Filled;
    fill->fillMethod = vt::FillMethod::Horizontal;
    fill->fillAmount = 0;
    vt::Image* track =
        vt::CreateImage(skin->transform(), "BarTrack", {360, 26}, {-30, -72}, kInk.WithAlpha(0.18f));
    track->sprite = vt::Sprites::Get("RoundedRect");
    track->type = vt::ImageType::Sliced;
    vt::Image* bar =
        vt::CreateImage(track->transform(), "HorizontalProgressBar", {360, 26}, {}, vt::Color::Hex(0x3CB371));
    bar->sprite = vt::Sprites::Get("Pixel");
    bar->type = vt::ImageType::Filled;
    bar->fillMethod = vt::FillMethod::Horizontal;
    bar->fillAmount = 0;
    screen->m_TxtPercentage =
        BoldLabel(skin->transform(), "TxtPercentage", "0%", {100, 32}, {200, -72}, 24, kInk);
    screen->m_NewSkinPanel = skin;
    screen->m_MaskIcon = mask;
    screen->m_ProgressBarIcon = fill;
    screen->m_HorizontalProgressBar = bar;

    vt::GameObject* normal = vt::CreateRect(card, "NormalSkinPanel", {540, 200}, {0, 40})->gameObject();
    BoldLabel(normal->transform(), "TxtWellDone", "Every target burst.", {500, 48}, {0, 0}, 28, kInk);
    normal->SetActive(false);
    screen->m_NormalSkinPanel = normal;

    EndButton(card, "BtnNext", "Next", "ButtonGreen", {220, 66}, {0, -140});
    return screen;
}

}  // namespace

EndScreens BuildEndScreens(vt::Transform& canvas, UIManager& ui) {
    EndScreens out;
    out.gameOver = BuildGameOver(canvas);
    ui._UIGameOver = out.gameOver;
    out.levelComplete = BuildLevelComplete(canvas);
    ui._UILevelCompleteV2 = out.levelComplete;
    auto* rewardProgress =
        vt::CreateRect(canvas, "RewardProgress")->gameObject()->AddComponent<UIRewardProgress>();
    rewardProgress->_Visible = false;
    ui._UIRewardProgress = rewardProgress;
    auto* rewardDialog =
        vt::CreateRect(canvas, "RewardClaim")->gameObject()->AddComponent<UIPowerupRewardClaimDb>();
    rewardDialog->_Visible = false;
    ui._UIPowerupClaimDb = rewardDialog;
    ui._UIPowerupRewardClaimDb = rewardDialog;
    return out;
}

void ConnectEndScreens(const EndScreens& screens, LevelManager* levels) {
    if (screens.gameOver) screens.gameOver->m_LevelManager = levels;
    if (screens.levelComplete) screens.levelComplete->m_LevelManager = levels;
}

}  // namespace vantrel
