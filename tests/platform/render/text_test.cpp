// Text: wrapping rules, measuring with the real font, alignment, caching, and a missing font.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/log.h"
#include "platform/render/draw_stream.h"
#include "platform/render/ui_geometry.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_system.h"

namespace {
// Every character (UTF-8 sequence counted once) is 10 pixels wide.
float TenPerChar(std::string_view s) {
    // A UTF-8 continuation byte has 10 as its top two bits, so masking it with 0xC0 gives 0x80 and
    // it adds nothing. "é" is two bytes, a lead byte worth 10 and a continuation byte worth 0, so
    // it measures 10 like any ASCII letter.
    float n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 10.0f : 0.0f;
    return n;
}
using Lines = std::vector<std::string>;
}  // namespace

// The width function is passed in, so the expected breaks depend on no installed font. A line
// exactly as wide as the limit still fits: "thr" measures 30 at width 30 and "abcd" measures 40 at
// width 40.
TEST(WrapText, BreaksAtSpacesNewlinesAndInsideLongWords) {
    struct Case {
        const char* text;
        float width;
        Lines expected;
    };
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},             // no width: no wrap
        {"one two three", 75, {"one two", "three"}},         // fits 7 characters
        {"one two three", 30, {"one", "two", "thr", "ee"}},  // "three" is 50 > 30: broken
        {"one\ntwo three", 200, {"one", "two three"}},       // explicit newline
        {"a\n\nb", 200, {"a", "", "b"}},                     // empty lines kept
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},          // long word broken between characters
        {"héllo wörld", 50, {"héllo", "wörld"}},             // UTF-8 counted by character
        {"ééééé", 20, {"éé", "éé", "é"}},                    // and never split inside one
        {"x  y", 200, {"x  y"}},                             // inner spaces kept
    };
    for (const Case& c : cases) EXPECT_EQ(vt::WrapText(c.text, c.width, TenPerChar), c.expected) << c.text;
}

// Skipping in SetUp keeps the test body from running, so the tests below may take a loaded font
// for granted.
class RealFont : public ::testing::Test {
protected:
    void SetUp() override {
        if (!text.available()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    // gtest builds a new fixture object for each test, so the render and cache counts read below
    // start from a TextSystem no other test has used.
    vt::TextSystem text;
};

TEST_F(RealFont, WrapWidthGivesTheExpectedNumberOfLines) {
    vt::TextStyle style;
    style.fontSize = 20;
    const std::string words = "aaaa aaaa aaaa aaaa";
    const float oneLine = text.LineWidth(words, style);
    const float word = text.LineWidth("aaaa aaaa", style);
    // The extra pixel keeps rounding from pushing text onto another line when the limit is its own
    // measured width.
    EXPECT_EQ(text.Layout(words, style, oneLine + 1).lines.size(), 1u);
    // Room for two of the four words, plus one pixel, cannot take a third, so the text splits two
    // and two.
    EXPECT_EQ(text.Layout(words, style, word + 1).lines.size(), 2u);
    // Height grows by one line height per line.
    vt::Vector2 one = text.Measure(words, style, oneLine + 1), two = text.Measure(words, style, word + 1);
    EXPECT_NEAR(two.y - one.y, text.LineHeight(style), 0.5f);
    EXPECT_LE(two.x, word + 1);
    // Bigger type is wider.
    vt::TextStyle big = style;
    big.fontSize = 40;
    // Advances need not scale exactly with font size, so twice the size may miss twice the width
    // by up to a tenth of the original line.
    EXPECT_NEAR(text.LineWidth(words, big), 2 * oneLine, oneLine * 0.1f);
}

TEST_F(RealFont, LongWordIsBrokenToFitTheWidth) {
    vt::TextStyle style;
    const auto& layout = text.Layout("Incomprehensibilities", style, 80);
    // Checked with ASSERT because an empty layout would let the loop below pass without comparing
    // anything.
    ASSERT_GT(layout.lines.size(), 1u);
    for (const auto& l : layout.lines) EXPECT_LE(l.width, 80.0f) << l.text;
}

TEST_F(RealFont, AlignmentMovesTheTextInsideItsRect) {
    // Returns the x of the first vertex drawn, which stands for the left edge of the text. An
    // empty stream gives -1, far from all three expected positions, so drawing nothing fails the
    // test.
    auto firstX = [&](vt::TextAnchor anchor) {
        vt::DrawStream stream;
        vt::StreamUIContext ui(stream, 400, &text);
        vt::TextStyle style;
        style.alignment = anchor;
        ui.DrawText("Hi", {100, 100, 300, 200}, style);
        return stream.vertices().empty() ? -1.0f : stream.vertices()[0].x;
    };
    const float w = text.LineWidth("Hi", vt::TextStyle{});
    EXPECT_NEAR(firstX(vt::TextAnchor::MiddleLeft), 100, 0.5f);
    // The rect runs from x = 100 to 400. Centring leaves (300 - w) / 2 on each side, and right
    // alignment ends the text at 400, so a text 20 wide would start at 240 and at 380.
    EXPECT_NEAR(firstX(vt::TextAnchor::MiddleCenter), 100 + (300 - w) / 2, 1.0f);
    EXPECT_NEAR(firstX(vt::TextAnchor::MiddleRight), 400 - w, 1.0f);
}

TEST_F(RealFont, SteadyLabelRendersOnceAndUnusedLinesAreDropped) {
    vt::TextStyle style;
    vt::DrawStream stream;
    for (int frame = 0; frame < 10; ++frame) {
        stream.Clear();
        vt::StreamUIContext ui(stream, 400, &text);
        style.color = frame % 2 ? vt::Color::red() : vt::Color::white();  // a new tint is not a new image
        ui.DrawText("Score 100", {0, 0, 300, 50}, style);
        // Closes the frame for the caches. It comes after the draw, so the line counts as used in
        // each of the ten frames.
        text.EndFrame();
    }
    EXPECT_EQ(text.linesRendered(), 1u);
    EXPECT_EQ(text.cachedLineTextures(), 1u);
    // No draw happens in these frames, so the line ages past the limit. The 120 extra frames mean
    // the test does not depend on the exact frame in which it is dropped.
    for (uint64_t i = 0; i < vt::TextSystem::kEvictAfterFrames + 120; ++i) text.EndFrame();
    EXPECT_EQ(text.cachedLineTextures(), 0u);
    EXPECT_EQ(text.cachedLayouts(), 0u);
}

TEST(MissingFont, LogsEveryPathLookedAtAndDrawsNothing) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    auto empty = std::filesystem::temp_directory_path() / ("vantrel-nofont-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    vt::FontSearch search;
    search.overrideDir = empty.string();
    search.systemDirs = {"/nonexistent/fonts/dejavu"};
    // With fontconfig on, a font installed on the machine could be found and the failure under
    // test would not happen.
    search.useFontConfig = false;

    // The capture has to exist before the TextSystem, because the search and its error message
    // happen during construction.
    vt::LogCapture log;
    vt::TextSystem text(search);
    EXPECT_FALSE(text.available());
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, (empty / "DejaVuSans.ttf").string()));
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "/nonexistent/fonts/dejavu/DejaVuSans.ttf"));
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.level == vt::LogLevel::Error;
    // Both paths were found above, so a single error line means one message lists every place
    // looked at.
    EXPECT_EQ(errors, 1);

    vt::TextStyle style;
    EXPECT_EQ(text.Measure("hello", style, 100).x, 0.0f);
    vt::DrawStream stream;
    vt::StreamUIContext ui(stream, 100, &text);
    ui.DrawText("hello", {0, 0, 100, 100}, style);
    EXPECT_TRUE(stream.vertices().empty());
    std::filesystem::remove_all(empty);
}

TEST(FontSearch, OverrideDirectoryIsLookedAtFirst) {
    // The expected results are real files, so the test only makes sense where the font sits at
    // this path.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) GTEST_SKIP();
    vt::FontSearch search;
    // The trailing slash is deliberate input: the expected paths below hold a single slash before
    // the file name.
    search.overrideDir = "/usr/share/fonts/truetype/dejavu/";
    search.systemDirs = {"/nonexistent"};
    search.useFontConfig = false;
    vt::FontFiles f = vt::FindFonts(search);
    EXPECT_EQ(f.regular, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(f.bold, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}
