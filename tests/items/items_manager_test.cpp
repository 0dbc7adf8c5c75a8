// The skin catalogue and the stored unlock state: first launch, the next skin to unlock, reading the
// stored state back (damaged or from an older catalogue), building the selected bow, and level ranges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bow/bow_arrow_controller.h"
#include "game_content.h"
#include "items/skins_manager.h"
#include "items/unlock_item_refrence_manager.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "support/temp_prefs.h"

using namespace vantrel;

namespace {

// Spelled out here rather than taken from the manager: if the manager's key changed, state stored
// under the old one would no longer be found, and these tests fail.
constexpr const char* kLockKey = "ItemsLockData";
constexpr const char* kSelectedKey = "SelectedItemId";

// Runs SkinsManager over small catalogues made by hand, with bows and icons from the real content.
// A test plays an earlier launch by writing the two keys itself or by using a first manager, then
// calls InitializeLockData or ReadUnlockData on a manager that already has its catalogue.
class Skins : public ::testing::Test {
protected:
    vt::Engine engine;
    test::TempPrefs prefs;  // after the engine, which starts from a fresh process state (closed preferences)
    SkinsManager* skins = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
    }

    // Filled by position, so the values must follow the order of Item's fields: id, display name,
    // templates with the bow first, icon, outline.
    static Item Skin(const std::string& id, const char* bowTemplate, const char* icon) {
        return Item{
            id, id + " Bow", {vt::TemplateLibrary::Main().Get(bowTemplate)}, vt::Sprites::Get(icon), false};
    }
    // A skin manager over normal skins with these ids (each its own bow) and one premium skin.
    SkinsManager* Manager(const std::vector<std::string>& normalIds) {
        // Bows are handed out in turn: index 0 gets Bow_Default, 1 gets Bow_Forest, and a fifth
        // skin would get Bow_Default again. The premium skin is the only one with an outline. Each
        // call adds another manager to the scene and leaves the earlier ones there.
        auto config = std::make_shared<ItemsConfig>();
        const char* bows[] = {"Bow_Default", "Bow_Forest", "Bow_Crimson", "Bow_Frost"};
        for (size_t i = 0; i < normalIds.size(); ++i)
            config->m_NormalItems.push_back(Skin(normalIds[i], bows[i % 4], "BowIcon_Oak"));
        config->m_PremiumItems.push_back(Skin("Sub_Item_P", "Bow_Royal", "BowIcon_Royal"));
        config->m_PremiumItems.back().m_ShowOutline = true;
        auto* manager = engine.scene().CreateGameObject("Skins")->AddComponent<SkinsManager>();
        // Set only after the component exists, so the lock data can be created or read only once
        // this function has returned.
        manager->m_ItemsConfig = config;
        return manager;
    }
    static std::string Stored() { return vt::Prefs::GetString(kLockKey); }
};

TEST_F(Skins, FirstLaunchStoresOnlyTheFirstSkinUnlockedAndSelectsIt) {
    skins = Manager({"A", "B", "C"});
    skins->InitializeLockData();
    // Compared as exact text, so field names and their order count as part of the stored format.
    // The premium skin has no record: three normal skins give three records.
    EXPECT_EQ(Stored(), R"([{"_ItemId":"A","_IsUnlocked":true,"_IsClaimPending":false},)"
                        R"({"_ItemId":"B","_IsUnlocked":false,"_IsClaimPending":false},)"
                        R"({"_ItemId":"C","_IsUnlocked":false,"_IsClaimPending":false}])");
    EXPECT_EQ(skins->pSelectedItemId, "A");
    EXPECT_EQ(vt::Prefs::GetString(kSelectedKey), "A");
    EXPECT_EQ(skins->GetNormalItemsLockData().size(), 3u);
}

TEST_F(Skins, TheNextSkinPassesOverDeclinedAndUnlockedOnesUntilNoneIsLeft) {
    skins = Manager({"Normal_Item_A", "Normal_Item_B", "Normal_Item_C"});
    skins->InitializeLockData();
    EXPECT_EQ(skins->GetNextItemIdToUnlock(), "Normal_Item_B");

    skins->SetClaimPending("Normal_Item_B");
    // The search takes the first record that is neither unlocked nor declined: A is unlocked and B
    // declined, which leaves C. Once C is unlocked nothing qualifies and the id comes back empty,
    // even though B is still locked.
    EXPECT_EQ(skins->GetNextItemIdToUnlock(), "Normal_Item_C");
    EXPECT_FALSE(skins->IsItemUnlocked("Normal_Item_B")) << "declined stays locked";
    EXPECT_NE(Stored().find(R"({"_ItemId":"Normal_Item_B","_IsUnlocked":false,"_IsClaimPending":true})"),
              std::string::npos);

    skins->UnlockNormalSkin("Normal_Item_C");
    EXPECT_EQ(skins->GetNextItemIdToUnlock(), "");
    EXPECT_FALSE(skins->HasNextItemToUnlock());
    EXPECT_EQ(skins->pSelectedItemId, "Normal_Item_A") << "unlocking does not select";

    // Claiming a declined skin later clears its mark.
    skins->UnlockNormalSkin("Normal_Item_B");
    // Index 1 is B because fresh records follow the order of the catalogue.
    const ItemLockData& b = skins->GetNormalItemsLockData()[1];
    EXPECT_TRUE(b._IsUnlocked);
    EXPECT_FALSE(b._IsClaimPending);

    // Ids without a record change nothing.
    const std::string before = Stored();
    skins->UnlockNormalSkin("Normal_Item_Z");
    // This skin is in the catalogue, but premium skins have no lock record, so there is nothing to
    // mark.
    skins->SetClaimPending("Sub_Item_P");
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(skins->IsItemUnlocked("Normal_Item_Z"));
}

TEST_F(Skins, ALaterLaunchReadsTheStoredStateBackUnchanged) {
    Manager({"Normal_Item_A", "Normal_Item_B", "Normal_Item_C"})->InitializeLockData();
    SkinsManager* first = SkinsManager::Instance;
    first->SetClaimPending("Normal_Item_B");
    first->pSelectedItemId = "Sub_Item_P";
    // Marking a skin as declined stores the list at once, but assigning pSelectedItemId changes
    // only the member. The selection has to be saved by this separate call to reach the next
    // launch.
    first->SaveSelectedItemId();
    const std::string stored = Stored();

    prefs.Reopen();
    skins = Manager({"Normal_Item_A", "Normal_Item_B", "Normal_Item_C"});
    vt::LogCapture log;
    skins->ReadUnlockData();
    // Both the records in memory and the stored text must match what the first launch left:
    // reading sound data back neither reorders nor resets it.
    EXPECT_EQ(vt::Json::ToJson(skins->GetNormalItemsLockData()), stored);
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(skins->pSelectedItemId, "Sub_Item_P");
    EXPECT_EQ(skins->GetNextItemIdToUnlock(), "Normal_Item_C");
    EXPECT_FALSE(log.Contains(vt::LogLevel::Error, "")) << "nothing to complain about";
}

TEST_F(Skins, ADamagedOrMissingStoredListIsLoggedAndReplacedByFreshLockData) {
    const std::string fresh = R"([{"_ItemId":"Normal_Item_A","_IsUnlocked":true,"_IsClaimPending":false},)"
                              R"({"_ItemId":"Normal_Item_B","_IsUnlocked":false,"_IsClaimPending":false}])";
    // In turn: a list cut off in the middle, an object where a list belongs, a list whose only
    // record has text for a boolean, and no stored value at all. All four must end in the same
    // fresh data.
    const char* damaged[] = {"[{\"_ItemId\":\"Normal_Item_A\",", "{\"_ItemId\":\"Normal_Item_A\"}",
                             "[{\"_ItemId\":\"Normal_Item_A\",\"_IsUnlocked\":\"yes\"}]", nullptr};
    for (const char* text : damaged) {
        SCOPED_TRACE(text ? text : "<missing>");
        vt::Prefs::DeleteAll();
        if (text) vt::Prefs::SetString(kLockKey, text);
        vt::Prefs::SetString(kSelectedKey, "Normal_Item_A");
        skins = Manager({"Normal_Item_A", "Normal_Item_B"});
        vt::LogCapture log;
        skins->ReadUnlockData();
        EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "\"ItemsLockData\""));
        EXPECT_EQ(vt::Json::ToJson(skins->GetNormalItemsLockData()), fresh);
        EXPECT_EQ(Stored(), fresh);
        EXPECT_EQ(skins->GetNextItemIdToUnlock(), "Normal_Item_B");
        EXPECT_EQ(skins->pSelectedItemId, "Normal_Item_A");
        // The unreadable text is kept aside rather than lost.
        EXPECT_EQ(vt::Prefs::GetString("ItemsLockData.damaged", "<none>"), text ? text : "<none>");
    }
}

TEST_F(Skins, ADamagedRecordCostsOnlyItsOwnSkin) {
    // Only the middle record is bad: it has a number where a boolean belongs. The records on
    // either side must survive, unlike in the test above.
    const std::string stored = R"([{"_ItemId":"Normal_Item_A","_IsUnlocked":true,"_IsClaimPending":false},)"
                               R"({"_ItemId":"Normal_Item_B","_IsUnlocked":7},)"
                               R"({"_ItemId":"Normal_Item_C","_IsUnlocked":true,"_IsClaimPending":false}])";
    vt::Prefs::SetString(kLockKey, stored);
    vt::Prefs::SetString(kSelectedKey, "Normal_Item_C");
    skins = Manager({"Normal_Item_A", "Normal_Item_B", "Normal_Item_C"});
    vt::LogCapture log;
    skins->ReadUnlockData();
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "at [1]._IsUnlocked: expected boolean"));
    // The sound records keep their order, and the lost skin is added again at the end, locked.
    // From then on the records no longer follow the catalogue, so a record has to be found by its
    // id, not by the skin's position.
    EXPECT_EQ(Stored(), R"([{"_ItemId":"Normal_Item_A","_IsUnlocked":true,"_IsClaimPending":false},)"
                        R"({"_ItemId":"Normal_Item_C","_IsUnlocked":true,"_IsClaimPending":false},)"
                        R"({"_ItemId":"Normal_Item_B","_IsUnlocked":false,"_IsClaimPending":false}])");
    EXPECT_EQ(skins->pSelectedItemId, "Normal_Item_C") << "the unlocked skin in use stays in use";
    // The whole stored text is set aside, not just the bad record.
    EXPECT_EQ(vt::Prefs::GetString("ItemsLockData.damaged"), stored);
}

TEST_F(Skins, ACatalogueChangedSinceTheFirstLaunchKeepsOldRecordsAndAddsNewSkinsLocked) {
    // The stored list knows one skin the catalogue has dropped and lacks one it has gained. Two
    // old records plus one new make the three expected below.
    vt::Prefs::SetString(kLockKey,
                         R"([{"_ItemId":"Normal_Item_A","_IsUnlocked":true,"_IsClaimPending":false},)"
                         R"({"_ItemId":"Normal_Item_Gone","_IsUnlocked":false,"_IsClaimPending":false}])");
    // Without "Normal_Item" in it, this id belongs to the premium list, which holds only
    // Sub_Item_P, so the selection cannot be resolved.
    vt::Prefs::SetString(kSelectedKey, "Sub_Item_Gone");
    skins = Manager({"Normal_Item_A", "Normal_Item_New"});
    vt::LogCapture log;
    skins->ReadUnlockData();
    const auto& records = skins->GetNormalItemsLockData();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1]._ItemId, "Normal_Item_Gone") << "kept, nothing is lost";
    EXPECT_EQ(records[2]._ItemId, "Normal_Item_New");
    EXPECT_FALSE(records[2]._IsUnlocked);
    // Normal_Item_Gone comes earlier and is locked, but it is no longer in the catalogue, so the
    // search goes on to the new skin.
    EXPECT_EQ(skins->GetNextItemIdToUnlock(), "Normal_Item_New") << "a skin that is gone is never offered";
    EXPECT_NE(Stored().find("Normal_Item_New"), std::string::npos);
    // A selected skin the catalogue no longer has falls back to the first normal skin.
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "Sub_Item_Gone"));
    EXPECT_EQ(skins->pSelectedItemId, "Normal_Item_A");
    EXPECT_EQ(vt::Prefs::GetString(kSelectedKey), "Normal_Item_A");
}

TEST_F(Skins, TheSelectedBowComesFromTheListItsIdNames) {
    skins = Manager({"Normal_Item_A", "Normal_Item_B"});
    skins->InitializeLockData();
    // Manager gives the second normal skin Bow_Forest and the premium one Bow_Royal. An id that is
    // found nowhere still yields a bow, that of the first normal skin, together with an error.
    const struct {
        const char* selected;
        const char* bow;
        bool logged;
    } cases[] = {{"Normal_Item_B", "Bow_Forest", false},
                 {"Sub_Item_P", "Bow_Royal", false},  // no "Normal_Item": the premium list
                 {"Normal_Item_Unknown", "Bow_Default", true},
                 {"", "Bow_Default", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        // Set on the member alone, without saving: the bow is built from the selection in memory.
        skins->pSelectedItemId = c.selected;
        vt::LogCapture log;
        BowArrowController* bow = skins->LoadSelectedBowAndArrow();
        ASSERT_NE(bow, nullptr);
        EXPECT_EQ(bow->gameObject()->name, std::string(c.bow) + "(Clone)");
        // The bow is built at the top of the scene, not under the manager.
        EXPECT_EQ(bow->gameObject()->transform().parent(), nullptr);
        EXPECT_EQ(log.Contains(vt::LogLevel::Error, "has no bow template"), c.logged);
        vt::Destroy(bow->gameObject());
    }
}

TEST_F(Skins, LookupsForwardToTheCatalogueAndUnknownIdsGiveNothing) {
    skins = Manager({"Normal_Item_A"});
    EXPECT_EQ(skins->GetNormalItemIcon("Normal_Item_A"), vt::Sprites::Get("BowIcon_Oak"));
    EXPECT_EQ(skins->GetPremiumItemIcon("Sub_Item_P"), vt::Sprites::Get("BowIcon_Royal"));
    EXPECT_EQ(skins->GetNormalItemDisplayName("Normal_Item_A"), "Normal_Item_A Bow");
    EXPECT_EQ(skins->GetPremiumItemDisplayName("Sub_Item_P"), "Sub_Item_P Bow");
    EXPECT_TRUE(skins->ShowPremiumItemOutline("Sub_Item_P"));
    // Only the premium ids are listed, without the normal skin.
    EXPECT_EQ(skins->GetPremiumItemIds(), std::vector<std::string>{"Sub_Item_P"});

    // Each list answers only for its own skins.
    EXPECT_EQ(skins->GetNormalItemIcon("Sub_Item_P"), nullptr);
    EXPECT_EQ(skins->GetPremiumItemIcon("Normal_Item_A"), nullptr);
    EXPECT_EQ(skins->GetNormalItemDisplayName("nope"), "");
    EXPECT_FALSE(skins->ShowPremiumItemOutline("nope"));
    // An unknown id gives an empty list, so front() must not be called on the result before the id
    // is known to exist.
    EXPECT_TRUE(skins->GetItemTemplateList("nope").empty());
}

TEST_F(Skins, ALevelMapsToTheFirstRangeHoldingItBothEndsIncluded) {
    SkinsManager* first = Manager({"Normal_Item_A"});
    // Both managers hold the same skins, so the checks below can tell them apart only by address.
    SkinsManager* second = Manager({"Normal_Item_A"});
    auto* map = engine.scene().CreateGameObject("Map")->AddComponent<UnlockItemRefrenceManager>();
    EXPECT_EQ(UnlockItemRefrenceManager::pInstance.get(), map);
    // The last range overlaps the first two on purpose. Level 9 lies in 0 to 9 and in 5 to 30, and
    // the earlier entry wins. Level 25 is reached only by the last range, while 31 and -1 lie in
    // none and give null.
    map->m_ItemsManagerRefrenceList = {{0, 9, first}, {10, 19, second}, {5, 30, second}};
    const struct {
        int level;
        ItemsManager* expected;
    } cases[] = {{0, first},   {9, first},    {10, second}, {19, second},
                 {25, second}, {31, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) EXPECT_EQ(map->GetItemManagerReference(c.level), c.expected) << c.level;
}

}  // namespace
