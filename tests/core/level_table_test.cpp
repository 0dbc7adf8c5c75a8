/*
 * Checks the level table from both sides: the shipped content must load into levels that can be
 * played, and faulty texts must be refused with a message that names the place and the fault. Both
 * tests first call LoadGameContent on the content directory, the second because template and asset
 * names in its texts are looked up among what was loaded. The faulty texts then go straight to
 * ReadLevelTable, which fills a table owned by the test.
 */
#include "core/level_table.h"

#include <gtest/gtest.h>

#include <string>

#include "game_content.h"
#include "platform/content/content.h"

using namespace vantrel;

TEST(LevelTable, TheShippedContentLoadsWithEveryLevelPointingAtItsTemplate) {
    std::string error;
    ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
    const auto& table = LevelTable();
    ASSERT_GE(table.size(), 5u);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        // Must hold before the next line reads element 0.
        ASSERT_FALSE(table[i]._ObstacleData.empty());
        EXPECT_NE(table[i]._ObstacleData[0]._ObstacleTemplate.get(), nullptr);
        EXPECT_GT(table[i]._NumOfArrows, 0);
        // Stars must cover the whole budget and offer three stars somewhere.
        ASSERT_FALSE(table[i]._LevelStarsData.empty());
        // The last entry has to reach the full arrow count: with 5 arrows its _ArrowsUsed must be
        // 5 or more, so that no number of arrows used falls outside the list. The first entry is
        // the three-star one.
        EXPECT_GE(table[i]._LevelStarsData.back()._ArrowsUsed, table[i]._NumOfArrows);
        EXPECT_EQ(table[i]._LevelStarsData.front()._Stars, 3);
    }
    for (const char* name : {"Bow_Default", "Arrow", "Arrow_Split"})
        EXPECT_NE(vt::TemplateLibrary::Main().Get(name), nullptr) << name;
}

TEST(LevelTable, BadRecordsAreRefusedNamingWhereAndWhat) {
    std::string loadError;  // the shipped templates and art, for the references below
    ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", loadError)) << loadError;
    struct Case {
        std::string text;
        const char* mentions;
    };
    // The cases with a wrong type, name or setting leave out arrows and objects, yet expect their
    // own message, so such faults are reported before the rules on playable levels. The cases for
    // those rules are otherwise complete up to the fault they test. Among the extremes, 4294967297
    // would become 1 if cut to 32 bits, 1e300 is far beyond the float maximum of about 3.4e38, and
    // 10 << 20 gives the 10485760 bytes named in the message.
    const Case cases[] = {
        {R"({})", "levels.json: at m_LevelData: the level table needs"},
        {R"({"m_LevelData": [{"_NumOfArrows": "three"}]})",
         "at m_LevelData[0]._NumOfArrows: expected a whole number"},
        {R"({"m_LevelData": [{"_ObstacleData": [{"_ObstacleTemplate": {"template": "NoSuchLevel"}}]}]})",
         "at m_LevelData[0]._ObstacleData[0]._ObstacleTemplate: unknown template 'NoSuchLevel'"},
        {R"({"m_LevelData": [{"_BannerAdPosition": "Middle"}]})", "expected one of None, Top, Bottom"},
        {R"({"m_LevelData": [{"_BackgroundMaterial": "NoSuchArt"}]})", "unknown asset 'NoSuchArt'"},
        {R"({"m_LevelData": [{"_NumOfArow": 3}]})", "at m_LevelData[0]._NumOfArow: unknown setting"},
        // What no level can be played with.
        {R"({"m_LevelData": [{"_NumOfArrows": 0, "_ObstacleData": [{"_ObstacleTemplate": {"template": "Level_01"}}]}]})",
         "levels.json: at m_LevelData[0]._NumOfArrows: a level needs from 1 to 1000 arrows, got 0"},
        {R"({"m_LevelData": [{"_NumOfArrows": 2147483647, "_ObstacleData": [{"_ObstacleTemplate": {"template": "Level_01"}}]}]})",
         "got 2147483647"},
        {R"({"m_LevelData": [{"_NumOfArrows": 3, "_TimeToComplete": -1, "_ObstacleData": [{"_ObstacleTemplate": {"template": "Level_01"}}]}]})",
         "at m_LevelData[0]._TimeToComplete: expected a time above 0"},
        {R"({"m_LevelData": [{"_NumOfArrows": 3, "_ParabolaPointsDeltaTime": 0, "_ObstacleData": [{"_ObstacleTemplate": {"template": "Level_01"}}]}]})",
         "at m_LevelData[0]._ParabolaPointsDeltaTime: expected a step above 0"},
        {R"({"m_LevelData": [{"_NumOfArrows": 3}]})",
         "at m_LevelData[0]._ObstacleData: a level needs at least one object"},
        {R"({"m_LevelData": [{"_NumOfArrows": 3, "_ObstacleData": [{"_ObstaclePosition": [0, 0]}]}]})",
         "at m_LevelData[0]._ObstacleData[0]._ObstacleTemplate: a level object needs a template"},
        {R"({"m_LevelData": [{"_NumOfArrows": 3, "_ObstacleData": [{"_ObstacleTemplate": null}]}]})",
         "at m_LevelData[0]._ObstacleData[0]._ObstacleTemplate: a level object needs a template"},
        {R"({"m_LevelData": [{"_BannerAdPosition": 4294967297}]})", "expected one of None, Top, Bottom"},
        {R"({"m_LevelData": [{"_TimeToComplete": 1e300}]})",
         "_TimeToComplete: expected a number within the range of a float"},
        {R"({"m_LevelData": [{"_LevelMessage": ")" + std::string(10 << 20, 'a') + R"("}]})",
         "at m_LevelData[0]._LevelMessage: a text of 10485760 bytes is longer than the 4096"},
        {"{\"m_LevelData\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "levels.json: arrays and objects nest more than"},
    };
    for (const Case& c : cases) {
        // Cut to 200 characters because one of the texts is over 10 MB long.
        SCOPED_TRACE(c.text.substr(0, 200));
        // Two records, since no text here holds more than one: a read that replaced the table
        // before failing would change the size.
        std::vector<LevelData> levels(2);
        std::string error;
        EXPECT_FALSE(ReadLevelTable(c.text, "levels.json", levels, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(levels.size(), 2u) << "a failed read leaves the table as it was";
    }
}
