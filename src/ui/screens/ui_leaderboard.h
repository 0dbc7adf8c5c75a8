// The leaderboard: the signed-in player and their best score of every level played, a page of rows at a
// time, with the total; a back button closes it.
#pragma once

#include <functional>
#include <vector>

#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Text;
}  // namespace vt

namespace vantrel {

class UILeaderboard : public vt::Behaviour<UILeaderboard, UIScreen> {
public:
    static constexpr const char* kNoScores = "No level won yet: your best scores show here.";
    static constexpr const char* kOnlineLoading = "Online: loading...";
    static constexpr const char* kOnlineUnavailable = "Online scores are not available";

    vt::Ref<vt::Text> m_TxtPlayer;
    vt::Ref<vt::Text> m_TxtTotal;
    vt::Ref<vt::Text> m_TxtPage;
    vt::Ref<vt::Text> m_TxtOnline;  // the best of the online board, when an address is set
    // One text per row of a page: "Level 3", the score and the number of stars, beside a star shown only
    // on a row that holds a level.
    std::vector<vt::Ref<vt::Text>> m_RowLevels;
    std::vector<vt::Ref<vt::Text>> m_RowScores;
    std::vector<vt::Ref<vt::Text>> m_RowStars;
    std::vector<vt::Ref<vt::GameObject>> m_RowStarIcons;
    vt::Ref<vt::GameObject> m_BtnPrevPage;
    vt::Ref<vt::GameObject> m_BtnNextPage;

    // Called after the back button hides the screen.
    std::function<void()> OnBackCallback;

    // Opens on LeaderboardManager::ShowLeaderboard while the screen lives.
    void Awake() override;
    void OnDestroy() override;
    void Show() { SetVisibility(true); }

    // Showing reads the progress store afresh and opens on the first page.
    void SetVisibility(bool isVisible) override;
    // "BtnBack", "BtnPrevPage" and "BtnNextPage".
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    bool OnBackKey() override;

    int pPage() const { return mPage; }
    int pPageCount() const;

private:
    struct Row {
        int level = 0;
        int score = 0;
        int stars = 0;
    };
    void Refresh();
    void Close();
    void LoadOnline();
    std::vector<Row> mRows;
    int mPage = 0;
    int mOnlineRequest = 0;  // only the answer to the latest opening is shown
};

}  // namespace vantrel
