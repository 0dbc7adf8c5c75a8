// The skin catalogue file: the game's own catalogue, and the errors a bad one gives.
#include "items/items_config.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_content.h"
#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"

using namespace vantrel;

namespace {

// Loads the real content before each test, because catalogue entries refer to templates and
// sprites by name. Without it 'Bow_Default' or 'BowIcon_Oak' would not be known, and the bad
// catalogues below could fail for a reason other than the one they test.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
    }
};

TEST_F(Catalogue, TheGamesSkinsEachHaveTheirOwnBowAndIcon) {
    const ItemsConfig& config = *ItemsCatalogue();
    ASSERT_GE(config.m_NormalItems.size(), 2u);
    ASSERT_GE(config.m_PremiumItems.size(), 1u);
    // Both lists feed the same two sets, so a premium skin that reuses a normal skin's bow or icon
    // is caught too. insert() gives false for a pointer already seen, which means sprites are
    // compared by identity, not by name.
    std::set<const vt::Sprite*> bows, icons;
    for (const auto* list : {&config.m_NormalItems, &config.m_PremiumItems})
        for (const Item& item : *list) {
            SCOPED_TRACE(item.m_ItemId);
            EXPECT_FALSE(item.m_DisplayName.empty());
            // The first template of a skin is its bow. front() needs a list that is not empty,
            // which the reader ensures by refusing a skin without templates.
            auto* look = item.m_Templates.front()->GetComponent<vt::SpriteRenderer>();
            ASSERT_NE(look, nullptr);
            EXPECT_TRUE(bows.insert(look->sprite.get()).second) << "a bow of its own";
            EXPECT_TRUE(icons.insert(item.m_Icon.get()).second) << "an icon of its own";
        }
}

TEST_F(Catalogue, ABadCatalogueNamesThePlaceAndWhatWasExpected) {
    // Builds one well-formed skin around the id. The extra text goes in just before the closing
    // brace, so it must bring its own leading comma, as the m_Colour case does.
    auto entry = [](const std::string& id, const std::string& more = "") {
        return R"({"m_ItemId":")" + id +
               R"(","m_DisplayName":"X","m_Templates":[{"template":"Bow_Default"}],)" +
               R"("m_Icon":"BowIcon_Oak")" + more + "}";
    };
    // Each text must fail with a message holding its expected fragment. An id with both
    // "Normal_Item" and "Sub" is refused in either list, since the id alone later decides which
    // list a skin is looked up in. Several of the texts leave out m_DisplayName as well and still
    // expect the error about another field.
    const struct {
        std::string text, expected;
    } cases[] = {
        {R"({"m_PremiumItems":[]})", "at m_NormalItems: the catalogue needs"},
        {R"({"m_NormalItems":[]})", "at m_NormalItems: expected at least one normal skin"},
        {R"({"m_NormalItems":[)" + entry("Oak") + "]}",
         "at m_NormalItems[0].m_ItemId: a normal skin id must contain"},
        {R"({"m_NormalItems":[)" + entry("Normal_Item_Sub") + "]}",
         "must contain \"Normal_Item\" and not \"Sub\""},
        {R"({"m_NormalItems":[)" + entry("Normal_Item_A") + R"(],"m_PremiumItems":[)" +
             entry("Sub_Item_Normal_Item") + "]}",
         "at m_PremiumItems[0].m_ItemId: a premium skin id must contain"},
        {R"({"m_NormalItems":[)" + entry("Normal_Item_A") + "," + entry("Normal_Item_A") + "]}",
         "at m_NormalItems[1].m_ItemId: the id 'Normal_Item_A' is used by another skin"},
        {R"({"m_NormalItems":[{"m_ItemId":"Normal_Item_A","m_Templates":[{"template":"Bow_Default"}]}]})",
         "at m_NormalItems[0].m_Icon: expected the name of the skin's icon sprite"},
        {R"({"m_NormalItems":[)" + entry("Normal_Item_A", R"(,"m_Colour":1)") + "]}",
         "m_NormalItems[0].m_Colour"},
        {R"({"m_NormalItems":[{"m_ItemId":"Normal_Item_A","m_Templates":[{"template":"Bow_Nope"}],"m_Icon":"BowIcon_Oak"}]})",
         "unknown template 'Bow_Nope'"},
        {R"({"m_NormalItems":[{"m_ItemId":"Normal_Item_A","m_Templates":[],"m_Icon":"BowIcon_Oak"}]})",
         "at m_NormalItems[0].m_Templates: expected at least one template, the bow"},
        {R"({"m_NormalItems":[{"m_ItemId":"Normal_Item_A","m_Templates":[{"template":"Arrow"}],"m_Icon":"BowIcon_Oak"}]})",
         "at m_NormalItems[0].m_Templates[0]: the template 'Arrow' has no BowArrowController"},
        {R"({"m_NormalItems":[{"m_ItemId":"Normal_Item_A","m_Templates":[{"template":"Bow_Default"}],"m_Icon":"NoSuchSprite"}]})",
         "at m_NormalItems[0].m_Icon: unknown asset 'NoSuchSprite'"},
        {"[1,2", "skins.json: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ItemsConfig config;
        // A skin already in place shows whether a failed read touches the result. In the duplicate
        // id case the first entry is good, so a reader that filled the list as it went would leave
        // it behind.
        config.m_NormalItems.push_back({"Normal_Item_Kept", "Kept", {}, nullptr, false});
        std::string error;
        EXPECT_FALSE(ReadItemsConfig(c.text, "skins.json", config, error));
        // rfind from position 0 can match only at the very start, so this asks for the file name
        // as a prefix.
        EXPECT_EQ(error.rfind("skins.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        ASSERT_EQ(config.m_NormalItems.size(), 1u) << "a failed read keeps what was there";
        EXPECT_EQ(config.m_NormalItems[0].m_ItemId, "Normal_Item_Kept");
    }

    std::string error;
    ItemsConfig config;
    // Here the path is passed to the loader, and the whole message is compared, not a fragment.
    EXPECT_FALSE(LoadItemsConfig("/nonexistent/items.json", config, error));
    EXPECT_EQ(error, "/nonexistent/items.json: cannot be read");
}

}  // namespace
