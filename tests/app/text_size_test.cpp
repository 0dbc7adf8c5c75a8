// The text-size setting: stored as a percentage, stepped by its button on the settings screen, applied
// live and when a scene is built; and at the largest size every screen of the game still lays out, on a
// wide and on a squarer screen: each label's text inside its box and no two labels of a screen overlapping.
#include "ui/text_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "items/ui_store_v2.h"
#include "level_editor_builder.h"
#include "platform/prefs.h"
#include "platform/screen.h"
#include "screen_preview.h"
#include "start_scene.h"
#include "support/gameplay_fixture.h"
#include "support/ui_survey.h"
#include "ui/screens/ui_leaderboard.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/ui_manager.h"
#include "ui/ui_screen.h"

using namespace vantrel;

namespace {

TEST(TextSizeSetting, ReadsAStoredSizeAndAnythingElseAs100) {
    test::TempPrefs prefs;
    struct Case {
        int stored;
        int read;
    } cases[] = {{100, 100}, {125, 125}, {150, 150}, {0, 100}, {130, 100}, {-125, 100}, {1500, 100}};
    for (const Case& c : cases) {
        vt::Prefs::SetInt(text_size::kKey, c.stored);
        EXPECT_EQ(text_size::Stored(), c.read) << c.stored;
    }
    vt::Prefs::SetString(text_size::kKey, "150");
    EXPECT_EQ(text_size::Stored(), 100) << "a string";
    vt::Prefs::SetFloat(text_size::kKey, 1.5f);
    EXPECT_EQ(text_size::Stored(), 100) << "a float";
    vt::Prefs::DeleteKey(text_size::kKey);
    EXPECT_EQ(text_size::Stored(), 100) << "nothing stored";
}

class TextSize : public test::GameplayFixture {
protected:
    vt::Text* Caption() {
        for (vt::Text* t : UIManager::Instance->_UIOptionsV2->GetComponentsInChildren<vt::Text>(true))
            if (t->gameObject()->name == "TxtBtnTextSize") return t;
        return nullptr;
    }
    void TapTextSize() {
        for (UIButton* b : UIManager::Instance->_UIOptionsV2->GetComponentsInChildren<UIButton>())
            if (b->gameObject()->name == "BtnTextSize") return TapOn(*b->GetComponent<vt::RectTransform>());
        FAIL() << "no text-size button shown";
    }
};

TEST_F(TextSize, TheSettingsButtonStepsThroughTheSizesStoringAndApplyingEach) {
    DismissMessage();
    UIManager::Instance->_UIOptionsV2->SetVisibility(true);
    engine.Step(kFrame);
    ASSERT_NE(Caption(), nullptr);
    EXPECT_EQ(Caption()->text, "Text size: 100 %");
    const float authored = Caption()->fontSize;
    for (int expected : {125, 150, 100}) {
        TapTextSize();
        EXPECT_EQ(vt::Prefs::GetInt(text_size::kKey), expected);
        EXPECT_FLOAT_EQ(vt::Text::scale(), expected / 100.0f);
        EXPECT_EQ(Caption()->text, "Text size: " + std::to_string(expected) + " %");
        EXPECT_FLOAT_EQ(Caption()->fontSize, authored) << "labels keep their own size; the scale is shared";
    }
}

TEST_F(TextSize, TheStoredSizeAppliesWhenTheGameIsBuilt) {
    vt::Prefs::SetInt(text_size::kKey, 125);
    ASSERT_TRUE(engine.LoadSceneNow(kGamePlayScene));
    engine.StepFrames(3, kFrame);
    EXPECT_FLOAT_EQ(vt::Text::scale(), 1.25f);
    UIManager::Instance->_UIOptionsV2->SetVisibility(true);
    engine.Step(kFrame);
    EXPECT_EQ(Caption()->text, "Text size: 125 %");

    vt::Prefs::SetInt(text_size::kKey, 7);  // damaged: the normal size
    ASSERT_TRUE(engine.LoadSceneNow(kGamePlayScene));
    engine.StepFrames(3, kFrame);
    EXPECT_FLOAT_EQ(vt::Text::scale(), 1.0f);
}

// The screen whose labels a label is laid out with: the nearest screen or card-over-a-shade holding it (a
// dialog over a screen is laid out on its own), else its canvas.
const vt::GameObject* ScreenOf(const vt::GameObject* o) {
    auto shaded = [](const vt::GameObject* a) {
        return std::any_of(a->children().begin(), a->children().end(),
                           [](const auto& c) { return c->name == "Shade"; });
    };
    for (; o->parentObject(); o = o->parentObject())
        if (o->GetComponent<UIScreen>() || shaded(o)) return o;
    return o;
}

// Where a label's text lands on the screen: its block as drawn, placed in its box by the alignment.
vt::Rect OnScreen(vt::Text& t, vt::TextMetrics& metrics) {
    const vt::Rect box = test::ScreenRect(t.rectTransform());
    const float k = t.rectTransform().rect().height > 0 ? box.height / t.rectTransform().rect().height : 1;
    const vt::Vector2 size = metrics.Measure(t.text, t.StyleAt(k, 1.0f), t.wrap ? box.width : 0.0f);
    return test::AlignedIn(box, size, t.alignment);
}

std::string Describe(const vt::Rect& r) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.width, r.height);
    return buf;
}

// What does not fit on the screens shown now: a label's text outside its box, or two labels of one screen
// on top of each other.
std::vector<std::string> CrampedLabels(const std::string& where, vt::TextMetrics& metrics) {
    std::vector<std::string> out;
    struct Shown {
        vt::Text* text;
        vt::Rect rect;
        const vt::GameObject* screen;
    };
    std::vector<Shown> shown;
    for (const test::ShownLabel& label : test::ShownLabels()) {
        vt::Text& t = *label.text;
        // Measured as drawn: at the canvas's pixels per unit, where the font's whole pixel sizes round.
        const vt::Rect box = test::ScreenRect(t.rectTransform());
        const float k =
            t.rectTransform().rect().height > 0 ? box.height / t.rectTransform().rect().height : 1;
        const vt::TextStyle style = t.StyleAt(k, 1.0f);
        const vt::Vector2 size = metrics.Measure(t.text, style, t.wrap ? box.width : 0.0f);
        bool brokenWord = false;
        for (size_t start = 0; t.wrap && start < t.text.size();) {
            const size_t end = std::min(t.text.find_first_of(" \n", start), t.text.size());
            brokenWord |= metrics.Measure(t.text.substr(start, end - start), style, 0).x > box.width + 0.5f;
            start = end + 1;
        }
        const std::string path = test::PathOf(t.gameObject());
        if (size.x > box.width + 1 || size.y > box.height + 1 || brokenWord)
            out.push_back("[" + where + "] " + path + " \"" + t.text + "\" at " +
                          std::to_string(t.drawnFontSize()) + " needs " + std::to_string(size.x) + " x " +
                          std::to_string(size.y) + " in " + std::to_string(box.width) + " x " +
                          std::to_string(box.height) + (brokenWord ? ", a word broken" : ""));
        vt::Rect r = OnScreen(t, metrics);
        if (label.clipped) r = vt::ui_detail::Intersect(r, label.clip);
        if (r.width <= 0 || r.height <= 0) continue;  // scrolled out of its list's view
        shown.push_back({&t, r, ScreenOf(t.gameObject())});
    }
    // Line boxes hold a little room above and below the letters: a pixel of touching is no overlap.
    constexpr float kTouch = 2;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown &a = shown[i], &b = shown[j];
            if (a.screen != b.screen) continue;
            const vt::Rect overlap = vt::ui_detail::Intersect(a.rect, b.rect);
            if (overlap.width > kTouch && overlap.height > kTouch)
                out.push_back("[" + where + "] " + test::PathOf(a.text->gameObject()) + " \"" + a.text->text +
                              "\" " + Describe(a.rect) + " overlaps " + test::PathOf(b.text->gameObject()) +
                              " \"" + b.text->text + "\" " + Describe(b.rect));
        }
    return out;
}

void AddNew(std::vector<std::string>& all, const std::vector<std::string>& more) {
    auto fault = [](const std::string& line) { return line.substr(line.find("] ")); };
    for (const std::string& line : more)
        if (std::none_of(all.begin(), all.end(),
                         [&](const std::string& seen) { return fault(seen) == fault(line); }))
            all.push_back(line);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

class TextSizeLayout : public test::GameplayFixture {
protected:
    test::TextMeasuring measuring;
    ~TextSizeLayout() override { vt::Screen::SetSize(1280, 720); }
};

TEST_F(TextSizeLayout, EveryScreenFitsAtTheLargestSizeOnWideAndSquarerScreens) {
    if (!measuring.available()) GTEST_SKIP() << "no font to measure with";
    vt::Prefs::SetInt(text_size::kKey, 150);
    std::vector<std::string> cramped;
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        vt::Screen::SetSize(w, h);
        const std::string size = std::to_string(w) + "x" + std::to_string(h) + " ";
        for (const std::string& what : ScreenPreviewNames()) {
            ASSERT_TRUE(engine.LoadSceneNow(kGamePlayScene));
            ASSERT_TRUE(StartAtLevel(engine.scene(), 0));
            AddScreenPreview(engine.scene(), what);
            engine.StepFrames(50, kFrame);  // opened, and its opening tween done
            ASSERT_FLOAT_EQ(vt::Text::scale(), 1.5f);
            AddNew(cramped, CrampedLabels(size + what, *measuring.system));
        }
        // Screens no preview opens: the skin store and the leaderboard.
        for (UIScreen* screen : {static_cast<UIScreen*>(vt::FindObjectOfType<UIStoreV2>(true)),
                                 static_cast<UIScreen*>(vt::FindObjectOfType<UILeaderboard>(true))}) {
            ASSERT_NE(screen, nullptr);
            screen->SetVisibility(true);
            engine.StepFrames(50, kFrame);
            AddNew(cramped, CrampedLabels(size + screen->gameObject()->name, *measuring.system));
            screen->SetVisibility(false);
        }
        for (const char* scene : {kStartScene, kLevelEditorScene}) {
            ASSERT_TRUE(engine.LoadSceneNow(scene));
            engine.StepFrames(50, kFrame);
            AddNew(cramped, CrampedLabels(size + scene, *measuring.system));
        }
    }
    EXPECT_EQ(Lines(cramped), "");
}

}  // namespace
