/*
 * Takes a snapshot of the won levels each time the screen is shown and draws it one page at a
 * time. Paging only moves mPage and calls Refresh, which rewrites the labels from mRows, so scores
 * stay as they were at opening. The online line runs apart from this: LoadOnline sets a
 * placeholder and a callback later replaces it.
 */
#include "ui/screens/ui_leaderboard.h"

#include <algorithm>
#include <string>

#include "core/level_info.h"
#include "platform/game_object.h"
#include "platform/services/games_service.h"
#include "platform/ui/text.h"
#include "services/leaderboard_manager.h"
#include "ui/ui_item.h"

namespace vantrel {
namespace {
void SetText(const vt::Ref<vt::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void UILeaderboard::Awake() {
    UIScreen::Awake();
    // Must be matched by the Remove in OnDestroy with the same object and method, or the event
    // would keep calling a destroyed screen.
    LeaderboardManager::OnShowLeaderboard.Add(this, &UILeaderboard::Show);
}

void UILeaderboard::OnDestroy() {
    LeaderboardManager::OnShowLeaderboard.Remove(this, &UILeaderboard::Show);
    UIScreen::OnDestroy();
}

// Rounds up, so 11 rows at 5 per page give (11 + 4) / 5 = 3 pages. The inner max avoids a division
// by zero without row labels; the outer one makes an empty list count as page 1 of 1.
int UILeaderboard::pPageCount() const {
    const size_t perPage = std::max<size_t>(m_RowLevels.size(), 1);
    return std::max(1, static_cast<int>((mRows.size() + perPage - 1) / perPage));
}

void UILeaderboard::SetVisibility(bool isVisible) {
    if (isVisible) {
        // Levels with a score, in level order: what the player has won so far.
        mRows.clear();
        for (const LevelInfo& info : LevelInfo::mLevelInfo)
            if (!info._IsLocked && info._Score > 0)
                mRows.push_back({info._LevelNumber, info._Score, info._Stars});
        mPage = 0;
        Refresh();
        LoadOnline();
    }
    UIScreen::SetVisibility(isVisible);
}

void UILeaderboard::LoadOnline() {
    if (LeaderboardManager::m_OnlineLeaderboardURL.empty()) {
        SetText(m_TxtOnline, "");
        return;
    }
    SetText(m_TxtOnline, kOnlineLoading);
    // Each opening takes a new number: if a second opening makes it 2, the late answer to request
    // 1 no longer matches and is dropped.
    const int request = ++mOnlineRequest;
    vt::Ref<UILeaderboard> self(this);
    LeaderboardManager::LoadOnlineScores(
        [self, request](bool ok, const std::vector<LeaderboardManager::OnlineEntry>& entries) {
            if (!self || self->mOnlineRequest != request) return;
            std::string line = "Online best:";
            for (size_t i = 0; i < entries.size() && i < 3; ++i)
                line += "  " + std::to_string(i + 1) + ". " + entries[i].name + " " +
                        std::to_string(entries[i].score);
            SetText(self->m_TxtOnline, ok && !entries.empty() ? line : std::string(kOnlineUnavailable));
        });
}

void UILeaderboard::Refresh() {
    const vt::LocalUser& user = vt::GamesService::localUser();
    SetText(m_TxtPlayer, vt::GamesService::isAuthenticated() ? user.userName : std::string("Not signed in"));
    // Wider than the int scores, so that adding many of them does not overflow.
    long long total = 0;
    for (const Row& row : mRows) total += row.score;
    SetText(m_TxtTotal, mRows.empty() ? std::string(kNoScores) : "Total " + std::to_string(total));
    mPage = std::clamp(mPage, 0, pPageCount() - 1);
    // With 5 labels and 11 rows, mPage 2 starts at row 10: the first label is filled and the other
    // four are blanked, which clears what the previous page left there.
    const size_t first = static_cast<size_t>(mPage) * m_RowLevels.size();
    for (size_t i = 0; i < m_RowLevels.size(); ++i) {
        const bool has = first + i < mRows.size();
        const Row row = has ? mRows[first + i] : Row{};
        SetText(m_RowLevels[i], has ? "Level " + std::to_string(row.level) : "");
        // The number of level labels sets the page size; the other columns may be shorter, hence
        // the separate bounds tests.
        if (i < m_RowScores.size()) SetText(m_RowScores[i], has ? std::to_string(row.score) : "");
        if (i < m_RowStars.size()) SetText(m_RowStars[i], has ? std::to_string(row.stars) : "");
        if (i < m_RowStarIcons.size() && m_RowStarIcons[i]) m_RowStarIcons[i]->SetActive(has);
    }
    SetText(m_TxtPage, std::to_string(mPage + 1) + " / " + std::to_string(pPageCount()));
    if (m_BtnPrevPage) m_BtnPrevPage->SetActive(mPage > 0);
    if (m_BtnNextPage) m_BtnNextPage->SetActive(mPage + 1 < pPageCount());
}

void UILeaderboard::OnClick(UIItem* item, const vt::PointerEventData*) {
    if (!item) return;
    const std::string& name = item->gameObject()->name;
    if (name == "BtnBack") {
        Close();
    } else if (name == "BtnPrevPage" && mPage > 0) {
        --mPage;
        Refresh();
    } else if (name == "BtnNextPage" && mPage + 1 < pPageCount()) {
        ++mPage;
        Refresh();
    }
}

bool UILeaderboard::OnBackKey() {
    Close();
    return true;
}

// Hides first, so the callback runs with this screen already out of the way. The back button and
// the back key both end here.
void UILeaderboard::Close() {
    SetVisibility(false);
    if (OnBackCallback) OnBackCallback();
}

}  // namespace vantrel
