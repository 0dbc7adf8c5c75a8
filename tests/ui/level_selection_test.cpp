// The level list in the real gameplay scene, through the pointer: it waits for the progress list, pages
// stop at both ends, locked levels cannot be chosen, a win shows its best stars and score, and choosing a
// level leaves the stored progress alone.
#include <algorithm>
#include <string>

#include "core/level_info.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "powerups/ui_power_up.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_level_selection.h"
#include "ui/screens/ui_level_selection_menu.h"
#include "ui/screens/ui_store.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"

using namespace vantrel;

namespace {

class LevelSelection : public test::GameplayFixture {
protected:
    UILevelSelection& screen() { return *UIManager::Instance->_UILevelSelection; }
    UILevelSelectionMenu& menu() { return *screen().m_UILevelSelectionMenu; }

    // Leaves the level for the list, as the HUD's home question does once answered (the level's opening
    // message, which sits over every screen, is closed by then).
    void OpenList() {
        DismissMessage();
        game().GoToLevelSelectionScreen();
        engine.StepFrames(2, kFrame);
    }
    // The shown entries' names, in page order.
    std::string Entries() {
        std::string out;
        for (const auto& item : menu().mMenuVisibleItemList)
            if (item && item->gameObject()->activeInHierarchy()) out += item->gameObject()->name + " ";
        return out;
    }
    UIItem* Entry(int index) {
        vt::RectTransform* rect = ShownItem(std::to_string(index));
        return rect ? rect->gameObject()->GetComponent<UIItem>() : nullptr;
    }
    // The parts of an entry that are shown: "Star2", "LockIcon", "TxtScore".
    bool PartShown(int index, const std::string& part) {
        vt::Transform* t = Entry(index)->transform().Find(part);
        return t && t->gameObject()->activeInHierarchy();
    }
    // Star images shown on an entry, by star count.
    std::string StarsShown(int index) {
        std::string out;
        for (int s = 0; s <= 3; ++s)
            if (PartShown(index, "Star" + std::to_string(s))) out += std::to_string(s);
        return out;
    }
    std::string Range(int from, int to) {
        std::string out;
        for (int i = from; i < to; ++i) out += std::to_string(i) + " ";
        return out;
    }
    State PageButton(const char* name) {
        return ShownItem(name)->gameObject()->GetComponent<UIItem>()->pState();
    }
    // Wins the level at this index, spending `wasted` arrows into the ground first.
    void Win(int index, int wasted) {
        PlayLevel(index);
        const vt::Vector3 b = bow()->transform().position();
        for (int i = 0; i < wasted; ++i) {
            Shoot({b.x - 1.0f, b.y + 2.5f, 0});
            engine.Advance(1.1f, kFrame);
        }
        WinByAimedShots();
        ASSERT_EQ(game()._GameState, GameState::Win);
        engine.Advance(2.5f, kFrame);  // the win is recorded as its screen opens
    }
};

}  // namespace

// While the progress list is not ready the list shows nothing, and its page buttons keep their places;
// once it is ready, the shown list fills in.
TEST_F(LevelSelection, WaitsForTheProgressListAndPagesStayInStep) {
    const int count = LevelInfo::GetLevelCount();
    ASSERT_GT(count, 15) << "the level table fills more than one page";
    LevelInfo::Clear();
    OpenList();
    EXPECT_EQ(Entries(), "");
    Tap("BtnRight");
    Tap("BtnLeft");
    EXPECT_EQ(Entries(), "");
    EXPECT_EQ(menu().mLevelItemStartIndex, 0);
    EXPECT_EQ(menu().mLevelItemEndIndex, 15) << "back on the first page, whatever the empty page showed";

    ASSERT_TRUE(LevelInfo::Init(levels().CreateLevelInfo()));
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(Entries(), Range(0, 15)) << "the shown list fills in once the progress list is ready";
}

TEST_F(LevelSelection, PagesStopAtTheFirstAndTheLast) {
    const int count = LevelInfo::GetLevelCount();
    const int pages = (count + 14) / 15;
    ASSERT_GE(pages, 3) << "the walk below needs a page between the first and the last";
    const auto page = [&](int p) { return Range(15 * p, std::min(15 * (p + 1), count)); };
    OpenList();
    EXPECT_EQ(Entries(), page(0));
    EXPECT_EQ(PageButton("BtnLeft"), State::DISABLED);
    EXPECT_EQ(PageButton("BtnRight"), State::INTERACTIVE);
    Tap("BtnLeft");
    EXPECT_EQ(Entries(), page(0));

    for (int p = 1; p < pages; ++p) {
        Tap("BtnRight");
        EXPECT_EQ(Entries(), page(p));
        EXPECT_EQ(PageButton("BtnLeft"), State::INTERACTIVE);
    }
    EXPECT_EQ(PageButton("BtnRight"), State::DISABLED);
    Tap("BtnRight");
    EXPECT_EQ(Entries(), page(pages - 1));

    for (int p = pages - 2; p >= 0; --p) {
        Tap("BtnLeft");
        EXPECT_EQ(Entries(), page(p));
        EXPECT_EQ(PageButton("BtnRight"), State::INTERACTIVE);
    }
    EXPECT_EQ(PageButton("BtnLeft"), State::DISABLED);

    // A swipe to the left brings the next page, one to the right the previous; the wheel turns it too.
    const vt::Vector2 at = ShownItem("7")->screenRect().center();
    auto swipe = [&](float dx) {
        vt::Input::InjectPointerMove(at);
        engine.Step(kFrame);
        vt::Input::InjectPointerDown(at);
        engine.Step(kFrame);
        for (int i = 1; i <= 4; ++i) {
            vt::Input::InjectPointerMove({at.x + dx * static_cast<float>(i) / 4, at.y});
            engine.Step(kFrame);
        }
        vt::Input::InjectPointerUp({at.x + dx, at.y});
        engine.StepFrames(2, kFrame);
    };
    swipe(-200);
    EXPECT_EQ(Entries(), page(1));
    EXPECT_TRUE(screen()._Visible) << "a swipe that starts on an entry does not choose it";
    for (int p = 2; p <= pages; ++p) swipe(-200);
    EXPECT_EQ(Entries(), page(pages - 1)) << "no page after the last";
    swipe(200);
    EXPECT_EQ(Entries(), page(pages - 2));
    vt::Input::InjectPointerMove(at);
    vt::Input::InjectScroll(-1);
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(Entries(), page(pages - 1));
    vt::Input::InjectScroll(1);
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(Entries(), page(pages - 2));
}

// A fresh install: only level 1 can be chosen. A win unlocks the next level and shows its stars and score,
// which a worse replay does not lower and a new start of the scene brings back.
TEST_F(LevelSelection, AWinShowsItsBestStarsAndUnlocksTheNextLevel) {
    OpenList();
    EXPECT_FALSE(PartShown(0, "LockIcon"));
    EXPECT_EQ(StarsShown(0), "0");
    EXPECT_TRUE(PartShown(1, "LockIcon"));
    EXPECT_EQ(StarsShown(1), "");
    EXPECT_EQ(Entry(1)->pState(), State::DISABLED);
    Tap("1");
    EXPECT_TRUE(screen()._Visible) << "a locked level cannot be chosen";

    Win(0, 0);
    const LevelInfo best = *LevelInfo::GetLevelInfo(0);
    EXPECT_EQ(best._Stars, levels().GetLevelStars(1, game().pArrowUsed()));
    EXPECT_EQ(best._Score, levels().CalculateScore(game().pArrowUsed()));
    ASSERT_GT(best._Stars, 1);
    Win(0, 1);
    EXPECT_EQ(*LevelInfo::GetLevelInfo(0), best) << "a worse replay keeps the best";

    ASSERT_TRUE(engine.LoadSceneNow(kGamePlayScene));
    engine.StepFrames(3, kFrame);
    OpenList();
    EXPECT_EQ(StarsShown(0), std::to_string(best._Stars));
    ASSERT_TRUE(PartShown(0, "TxtScore"));
    EXPECT_EQ(Entry(0)->transform().Find("TxtScore")->gameObject()->GetComponent<vt::Text>()->text,
              std::to_string(best._Score));
    EXPECT_FALSE(PartShown(1, "LockIcon"));
    EXPECT_TRUE(PartShown(2, "LockIcon"));
    Tap("1");
    EXPECT_FALSE(screen()._Visible);
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(levels().pCurrentLevel(), 1);
}

// Choosing a level, and leaving it unfinished, changes neither the level reached nor the stored list.
TEST_F(LevelSelection, ChoosingALevelKeepsTheStoredProgress) {
    Win(0, 0);
    const std::string stored = vt::Prefs::GetString("LevelInfo");
    const int reached = vt::Prefs::GetInt("LevelNumber");
    OpenList();
    Tap("0");
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(levels().pCurrentLevel(), 0);
    OpenList();
    EXPECT_EQ(vt::Prefs::GetString("LevelInfo"), stored);
    EXPECT_EQ(vt::Prefs::GetInt("LevelNumber"), reached);
}

// A damaged document found when the scene starts is kept under another key; the list is rebuilt from the
// level reached.
TEST_F(LevelSelection, ADamagedDocumentAtStartIsSetAsideAndTheListRebuilt) {
    vt::Prefs::SetString("LevelInfo", "{\"array\":[{\"_LevelNumber\":\"one\"}]}");
    vt::Prefs::SetInt("LevelNumber", 2);
    LevelInfo::Clear();
    ASSERT_TRUE(engine.LoadSceneNow(kGamePlayScene));
    engine.StepFrames(3, kFrame);
    OpenList();
    EXPECT_EQ(Entries(), Range(0, 15));
    EXPECT_FALSE(PartShown(2, "LockIcon"));
    EXPECT_TRUE(PartShown(3, "LockIcon"));
    std::string error;
    EXPECT_TRUE(JsonHelper::GetJsonArray<LevelInfo>(vt::Prefs::GetString("LevelInfo"), error)) << error;
}

// The list's store button opens the coins and power-up store; its Back leads to the main menu, its Play
// back to the list.
TEST_F(LevelSelection, TheStoreButtonOpensTheStoreAndItsWaysOutLeadBack) {
    UIStore& store = *UIManager::Instance->_UIStore;
    // The list's own store button (the HUD has one too).
    auto tapListStore = [&] {
        for (vt::RectTransform* rect : vt::FindObjectsOfType<vt::RectTransform>())
            if (rect->gameObject()->name == "BtnStore" && rect->GetComponentInParent<UILevelSelection>())
                return TapOn(*rect);
        FAIL() << "the list has no store button";
    };
    OpenList();
    tapListStore();
    ASSERT_TRUE(store._Visible);
    EXPECT_FALSE(screen()._Visible);
    Tap("BtnBack");
    EXPECT_FALSE(store._Visible);
    EXPECT_TRUE(mainMenu()._Visible);
    EXPECT_FALSE(screen()._Visible);

    mainMenu().SetVisibility(false);
    OpenList();
    tapListStore();
    Tap("BtnPlay");
    EXPECT_FALSE(store._Visible);
    EXPECT_TRUE(screen()._Visible);
}

// Out of play the HUD hides, and the power-up panel on it with it; the next level shows both again.
TEST_F(LevelSelection, ThePowerUpPanelLeavesWithTheHud) {
    vt::Prefs::SetInt("Controls", 1);
    PlayLevel(0);
    UIPowerUp& panel = *vt::FindObjectOfType<UIPowerUp>(true);
    ASSERT_TRUE(panel._Visible);
    Tap("BtnMenu");  // home, as the player leaves the level
    Tap("BtnYes");
    engine.StepFrames(2, kFrame);
    ASSERT_TRUE(screen()._Visible);
    EXPECT_FALSE(hud()._Visible);
    EXPECT_FALSE(panel._Visible);
    Tap("0");
    engine.StepFrames(3, kFrame);
    EXPECT_TRUE(hud()._Visible);
    EXPECT_TRUE(panel._Visible);
}
