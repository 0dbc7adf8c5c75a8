/*
 * Writes the scores into their labels, skipping a label that is not set, and opens the leaderboard
 * from its button.
 */
#include "ui/screens/ui_score_board.h"

#include <string>

#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "services/leaderboard_manager.h"
#include "ui/ui_item.h"

namespace vantrel {

void UIScoreBoard::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    // The base screen handles every click first, whatever the name of the item that was clicked.
    UIScreen::OnClick(item, eventData);
    if (item->gameObject()->name == "BtnLeaderboard") LeaderboardManager::ShowLeaderboard();
}

void UIScoreBoard::ShowScores(int score, int highScore) {
    if (m_TxtScore) m_TxtScore->text = "Score:" + std::to_string(score);
    if (m_TxtHighScore) m_TxtHighScore->text = "Hi-Score:" + std::to_string(highScore);
}

void UIScoreBoard::ShowNewHighScoreLabel(bool show) {
    if (m_NewHighScoreLabel) m_NewHighScoreLabel->SetActive(show);
}

}  // namespace vantrel
