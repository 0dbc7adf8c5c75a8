/*
 * Exercises the JSON layer from both sides: structs described by VT_JSON_FIELDS are written to
 * text and read back through FromJson, and Parse builds an untyped document. Reading reports
 * failure through an empty result and an error string, which the tests compare closely, since it
 * names the place and the cause. For Parse, nlohmann's own parser serves as the reference for both
 * the documents and the error messages.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace jsontest {

struct LevelInfo {
    int _LevelNumber = 0;
    // Defaults to true, unlike the other members, so a missing member that was zeroed instead of
    // left alone would show up.
    bool _IsLocked = true;
    int _Score = 0;
    int _Stars = 0;
    bool operator==(const LevelInfo&) const = default;
};
// The names listed here are also the JSON keys, so renaming a member changes the text that is
// written and read.
VT_JSON_FIELDS(LevelInfo, _LevelNumber, _IsLocked, _Score, _Stars)

struct LevelList {
    std::vector<LevelInfo> array;
};
VT_JSON_FIELDS(LevelList, array)

struct ShopItem {
    std::string _ItemId;
    bool _IsUnlocked = false;
    bool _IsClaimPending = false;
};
VT_JSON_FIELDS(ShopItem, _ItemId, _IsUnlocked, _IsClaimPending)

struct Tuning {
    float gravity = 0;
    std::vector<float> samples;
    // A narrow type, so that 256, harmless for an int, has to be reported as out of range.
    std::uint8_t level = 0;
};
VT_JSON_FIELDS(Tuning, gravity, samples, level)

}  // namespace jsontest

using jsontest::LevelInfo;
using jsontest::LevelList;
using jsontest::ShopItem;
using jsontest::Tuning;

TEST(Json, WritesCompactTextInDeclaredMemberOrder) {
    EXPECT_EQ(vt::Json::ToJson(std::vector<LevelInfo>{{1, false, 0, 0}}),
              R"([{"_LevelNumber":1,"_IsLocked":false,"_Score":0,"_Stars":0}])");

    std::vector<ShopItem> items{{"A", true, false}, {"B", false, false}, {"C", false, false}};
    EXPECT_EQ(vt::Json::ToJson(items), R"([{"_ItemId":"A","_IsUnlocked":true,"_IsClaimPending":false},)"
                                       R"({"_ItemId":"B","_IsUnlocked":false,"_IsClaimPending":false},)"
                                       R"({"_ItemId":"C","_IsUnlocked":false,"_IsClaimPending":false}])");
}

TEST(Json, NestedStructRoundTrips) {
    const std::string text = R"({"array":[{"_LevelNumber":1,"_IsLocked":false,"_Score":0,"_Stars":0},)"
                             R"({"_LevelNumber":2,"_IsLocked":true,"_Score":0,"_Stars":0}]})";
    LevelList list{{{1, false, 0, 0}, {2, true, 0, 0}}};
    EXPECT_EQ(vt::Json::ToJson(list), text);

    std::string error;
    std::optional<LevelList> back = vt::Json::FromJson<LevelList>(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->array, list.array);
}

TEST(Json, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    std::string error;
    auto level = vt::Json::FromJson<LevelInfo>(R"({"_Score":7,"_Extra":"x"})", error);
    ASSERT_TRUE(level) << error;
    // Only _Score comes from the text; 0, true and 0 are the initializers of LevelInfo.
    EXPECT_EQ(*level, (LevelInfo{0, true, 7, 0}));
}

TEST(Json, FloatsUseTheShortestTextThatReadsBackExactly) {
    EXPECT_EQ(vt::Json::ToJson(0.4f), "0.4");
    EXPECT_EQ(vt::Json::ToJson(1.0f), "1.0");  // stays distinguishable from an integer
    EXPECT_EQ(vt::Json::ToJson(Tuning{-9.8f, {0.1f, 3.0f}, 2}),
              R"({"gravity":-9.8,"samples":[0.1,3.0],"level":2})");

    // Values that a careless conversion would change: negative zero, the largest and smallest
    // magnitudes, and sums and quotients with no short decimal form. The literal 16777217 is 2^24
    // + 1, which a float cannot hold, so it is already 16777216 before it is written.
    const float cases[] = {0.4f, 0.1f + 0.2f, 1.0f / 3.0f, -0.0f, std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(), std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(), 16777217.0f, 3.4e38f,
                           // Its shortest text, 7.038531e-26, read as a double narrows to the next float up.
                           0x1.5c87fap-84f};
    for (float f : cases) {
        std::string error;
        const std::string text = vt::Json::ToJson(std::vector<float>{f});
        auto back = vt::Json::FromJson<std::vector<float>>(text, error);
        ASSERT_TRUE(back) << text << ": " << error;
        // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back->at(0)), std::bit_cast<std::uint32_t>(f)) << text;
    }
}

TEST(Json, ReportsWhereAndWhatWentWrong) {
    struct Case {
        const char* text;
        const char* messagePart;
    };
    // Places are given as a path of indexes and member names, so [1]._IsLocked is the second
    // element's member. 4294967296 is 2^32, which would wrap to 0 if it were simply narrowed to a
    // 32-bit int.
    const Case cases[] = {
        {R"({"_LevelNumber":1})", "expected array, got object"},
        {R"([{"_LevelNumber":1},{"_IsLocked":1}])", "at [1]._IsLocked: expected boolean, got number"},
        // nlohmann alone would accept these silently by converting them.
        {R"([{"_Score":true}])", "at [0]._Score: expected integer, got boolean"},
        {R"([{"_Stars":2.5}])", "at [0]._Stars: expected integer, got number"},
        {R"([{"_Score":4294967296}])", "at [0]._Score: 4294967296 is out of range for integer"},
        {R"([3])", "at [0]: expected object, got number"},
        {R"([{"_Score":1})", "parse error"},
        {"", "parse error"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(vt::Json::FromJson<std::vector<LevelInfo>>(c.text, error)) << c.text;
        // Looks for a part only, because the parse error cases give just the start of a longer
        // message.
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << c.text << " gave: " << error;
    }

    // One string serves all three failing calls, and the exact comparisons show that each replaces
    // the previous message instead of adding to it.
    std::string error;
    EXPECT_FALSE(vt::Json::FromJson<LevelList>(R"({"array":[{"_Score":"9"}]})", error));
    EXPECT_EQ(error, "at array[0]._Score: expected integer, got string");
    EXPECT_FALSE(vt::Json::FromJson<Tuning>(R"({"level":256})", error));
    EXPECT_EQ(error, "at level: 256 is out of range for integer");
    // The largest float is about 3.4e38, so 1e39 fits a double but would become infinity here.
    EXPECT_FALSE(vt::Json::FromJson<Tuning>(R"({"gravity":1e39})", error));
    EXPECT_EQ(error, "at gravity: 1e+39 is out of range for float");
}

namespace {

TEST(JsonParse, BuildsWhatNlohmannBuildsIncludingRepeatedMembersInSmallAndLargeObjects) {
    // A large object (indexed by name while parsed) and a small one, each with a repeated member, in
    // arrays and objects nested in each other.
    std::string large = "{";
    for (int i = 0; i < 40; ++i) large += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Repeats k7 and k39, so the text has 42 members but the object ends up with 40, and the later
    // value wins.
    large += "\"k7\":\"again\",\"k39\":[1,{\"a\":1,\"b\":2,\"a\":3}]}";
    // 18446744073709551615 is 2^64 - 1, which neither a signed 64-bit integer nor a double can
    // hold exactly. The large object lands at index 6.
    const std::string text = "[null,true,-3,18446744073709551615,2.5,\"s\\u00e9\"," + large +
                             ",{\"x\":{\"y\":[[],{}]},\"x\":{\"z\":0}}]";
    // Starts non-empty to show that a successful parse clears it.
    std::string error = "stale";
    const auto parsed = vt::Json::Parse(text, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(error, "");
    // Both sides keep members in order, so equal dumps also prove equal member order.
    EXPECT_EQ(parsed->dump(), vt::OrderedJson::parse(text).dump());
    EXPECT_EQ((*parsed)[6]["k7"], "again");
    EXPECT_EQ((*parsed)[6].begin().key(), "k0");
    EXPECT_EQ((*parsed)[6].size(), 40u);
}

TEST(JsonParse, AFaultSaysWhereAndLeavesNoDocument) {
    // In turn: no input, a trailing comma, an unclosed array, a missing colon, and extra text
    // after a complete document.
    for (const char* bad : {"", "{\"a\":1,}", "[1,2", "{\"a\" 1}", "[1] 2"}) {
        std::string error;
        EXPECT_FALSE(vt::Json::Parse(bad, error)) << bad;
        std::string expected;
        try {
            const vt::OrderedJson ignored = vt::OrderedJson::parse(bad);
        } catch (const nlohmann::json::exception& e) {
            // nlohmann's messages open with a bracketed exception tag, which has to come off
            // before the two texts can match. Had the reference parser accepted the text, expected
            // would stay empty and the comparison would fail.
            expected = vt::json_detail::WithoutExceptionTag(e.what());
        }
        EXPECT_EQ(error, expected) << bad;
        EXPECT_NE(error.find("at line 1"), std::string::npos) << error;
    }
}

}  // namespace
