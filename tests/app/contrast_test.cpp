// Every label and control of every screen of the real game is readable against what is drawn behind it
// (WCAG 2.1 AA): 4.5:1 for text under 24 units (under 18.66 bold), 3:1 for larger text, and 3:1 for a
// button's face against its backing and for the icon of a button without a caption against its face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "items/ui_store_v2.h"
#include "level_editor_builder.h"
#include "platform/ui/selectable.h"
#include "platform/ui/toggle.h"
#include "screen_preview.h"
#include "start_scene.h"
#include "support/gameplay_fixture.h"
#include "support/ui_survey.h"
#include "ui/screens/ui_leaderboard.h"
#include "ui/ui_button.h"
#include "ui/ui_screen.h"

namespace {

using vt::Color;
using vt::Vector2;

// Points over a rect where its content lies: a grid over its middle.
std::vector<Vector2> SamplePoints(const vt::Rect& r) {
    std::vector<Vector2> points;
    for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
        for (float fy : {0.3f, 0.5f, 0.7f}) points.push_back({r.x + r.width * fx, r.y + r.height * fy});
    return points;
}

struct Worst {
    float ratio = 1e9f;
    Color front, back;
    void Take(Color front0, const vt::GameObject* behind, Vector2 p) {
        for (Color back0 : test::BackingAt(behind, p)) {
            const Color f = test::Over(front0, back0);
            const float r = test::ContrastRatio(f, back0);
            if (r < ratio) ratio = r, front = f, back = back0;
        }
    }
};

// The average colour of an image's sprite where it is solid, times its tint: what an icon shows.
Color IconColor(vt::Image& image) {
    const vt::Sprite& s = *image.sprite;
    s.texture->EnsurePainted();
    float r = 0, g = 0, b = 0, n = 0;
    for (int y = static_cast<int>(s.region.y); y < static_cast<int>(s.region.y + s.region.height); ++y)
        for (int x = static_cast<int>(s.region.x); x < static_cast<int>(s.region.x + s.region.width); ++x) {
            const uint32_t v = s.texture->pixels[static_cast<size_t>(y) * s.texture->width + x];
            if (((v >> 24) & 0xFF) < 128) continue;
            r += (v & 0xFF) / 255.0f, g += ((v >> 8) & 0xFF) / 255.0f, b += ((v >> 16) & 0xFF) / 255.0f,
                n += 1;
        }
    const Color tint = image.DrawColor(1.0f);
    if (n == 0) return tint.WithAlpha(0);
    return {r / n * tint.r, g / n * tint.g, b / n * tint.b, tint.a};
}

vt::Image* FaceOf(vt::GameObject* o) {
    auto* face = o->GetComponent<vt::Image>();
    return face && face->sprite && face->DrawColor(1.0f).a > 0.02f ? face : nullptr;
}

bool IsControl(const vt::GameObject* o) {
    return o->GetComponent<vantrel::UIButton>() || o->GetComponent<vt::Selectable>();
}

// A control switched off (nothing to undo, the first page) needs no contrast: it cannot be used.
bool IsDisabled(const vt::GameObject* o) {
    for (; o; o = o->parentObject()) {
        if (auto* b = o->GetComponent<vantrel::UIButton>(); b && b->pState() == vantrel::State::DISABLED)
            return true;
        if (auto* s = o->GetComponent<vt::Selectable>(); s && !s->interactable()) return true;
    }
    return false;
}

bool HasCaption(vt::GameObject* o) {
    for (vt::Text* t : o->GetComponentsInChildren<vt::Text>(true))
        if (!t->text.empty()) return true;
    return false;
}

// Whether an object shows whenever its screen does: nothing above it is switched off but screens and their
// content roots. A part switched off on its own (a row offered only sometimes, a badge of one state) is
// looked at in the states that show it.
bool ShowsWithItsScreen(const vt::GameObject* o) {
    for (; o; o = o->parentObject()) {
        if (o->activeSelf() || o->GetComponent<vantrel::UIScreen>()) continue;
        const vt::GameObject* parent = o->parentObject();
        auto* screen = parent ? parent->GetComponent<vantrel::UIScreen>() : nullptr;
        if (!screen || screen->m_Panel.get() != o) return false;
    }
    return true;
}

std::string Ratio(float r) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    return buf;
}

// What in the loaded scene reads too faintly, one line each: path, colours, ratio and the ratio needed.
std::vector<std::string> FaintElements(const std::string& where) {
    std::vector<std::string> faint;
    auto report = [&](const vt::GameObject* o, const char* what, const Worst& w, float needed) {
        if (w.ratio < needed - 0.005f)
            faint.push_back("[" + where + "] " + what + " " + test::PathOf(o) + " " +
                            test::Describe(w.front) + " on " + test::Describe(w.back) + ": " +
                            Ratio(w.ratio) + ":1, needs " + Ratio(needed) + ":1");
    };
    for (vt::Text* text : vt::FindObjectsOfType<vt::Text>(true)) {
        const Color colour = text->DrawColor(1.0f);
        // Drawn nowhere now: no text yet, see-through, or on a part that is switched off.
        if (text->text.empty() || colour.a <= 0.02f || !ShowsWithItsScreen(text->gameObject()) ||
            IsDisabled(text->gameObject()))
            continue;
        const bool large =
            text->fontSize >= 24.0f || (text->fontStyle == vt::FontStyle::Bold && text->fontSize >= 18.66f);
        Worst w;
        for (Vector2 p : SamplePoints(test::TextBlock(*text))) w.Take(colour, text->gameObject(), p);
        report(text->gameObject(), "label", w, large ? 3.0f : 4.5f);
    }
    for (vt::RectTransform* rt : vt::FindObjectsOfType<vt::RectTransform>(true)) {
        vt::GameObject* o = rt->gameObject();
        if (!IsControl(o) || !ShowsWithItsScreen(o) || IsDisabled(o)) continue;
        vt::Image* face = FaceOf(o);
        if (!face) continue;
        face->rectTransform().SyncChain();
        const Vector2 centre = face->rectTransform().rect().center();
        Worst w;
        w.Take(test::ImageColorAt(*face, centre), o, centre);
        report(o, "button", w, 3.0f);
        // A switch's lit face covers its track while it is on: a face of its own, against the backing.
        auto* toggle = o->GetComponent<vt::Toggle>();
        vt::Image* lit = toggle && toggle->graphic.get() ? FaceOf(toggle->graphic->gameObject()) : nullptr;
        if (lit) {
            Worst wl;
            wl.Take(test::ImageColorAt(*lit, centre), o, centre);
            report(lit->gameObject(), "button", wl, 3.0f);
        }
        if (HasCaption(o)) continue;
        // A button that says what it does with an icon alone: the icon against the face.
        for (const auto& child : o->children()) {
            vt::Image* icon = FaceOf(child.get());
            if (!icon || icon == lit || IsControl(child.get())) continue;
            Worst wi;
            icon->rectTransform().SyncChain();
            wi.Take(IconColor(*icon), child.get(), icon->rectTransform().rect().center());
            report(child.get(), "icon", wi, 3.0f);
        }
    }
    return faint;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

class Contrast : public test::GameplayFixture {
protected:
    test::TextMeasuring measuring;  // labels sample where their text lies
};

}  // namespace

TEST_F(Contrast, EveryScreenOfTheGameplaySceneIsReadable) {
    // Every screen is built with the scene (hidden ones too); the previews open the ones whose content is
    // filled in when they show.
    std::vector<std::string> faint = FaintElements("level 1");
    for (const std::string& what : vantrel::ScreenPreviewNames()) {
        ASSERT_TRUE(engine.LoadSceneNow(vantrel::kGamePlayScene));
        ASSERT_TRUE(vantrel::StartAtLevel(engine.scene(), 0));
        vantrel::AddScreenPreview(engine.scene(), what);
        engine.StepFrames(14, kFrame);
        // Each fault once, under the first screen it showed on.
        auto fault = [](const std::string& line) { return line.substr(line.find("] ")); };
        for (const std::string& line : FaintElements(what))
            if (std::none_of(faint.begin(), faint.end(),
                             [&](const std::string& seen) { return fault(seen) == fault(line); }))
                faint.push_back(line);
    }
    // Screens no preview opens: the skin store (with its selected skin's mark) and the leaderboard.
    for (vantrel::UIScreen* screen :
         {static_cast<vantrel::UIScreen*>(vt::FindObjectOfType<vantrel::UIStoreV2>(true)),
          static_cast<vantrel::UIScreen*>(vt::FindObjectOfType<vantrel::UILeaderboard>(true))}) {
        ASSERT_NE(screen, nullptr);
        screen->SetVisibility(true);
        engine.StepFrames(30, kFrame);
        for (const std::string& line : FaintElements(screen->gameObject()->name)) faint.push_back(line);
        screen->SetVisibility(false);
    }
    EXPECT_EQ(Lines(faint), "");
}

TEST_F(Contrast, TheStartSceneAndTheLevelEditorAreReadable) {
    std::vector<std::string> faint;
    for (const char* scene :
         {vantrel::kStartScene, vantrel::kLevelEditorScene, vantrel::kLevelEditorPlayScene}) {
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        engine.StepFrames(3, kFrame);
        for (const std::string& line : FaintElements(scene)) faint.push_back(line);
    }
    EXPECT_EQ(Lines(faint), "");
}

TEST(ContrastRatio, MatchesTheWcagFormula) {
    EXPECT_NEAR(test::ContrastRatio(Color::white(), Color::black()), 21.0f, 0.01f);
    EXPECT_NEAR(test::ContrastRatio(Color::white(), Color::white()), 1.0f, 0.001f);
    // The measured failure this check exists for: white on the light button green.
    EXPECT_NEAR(test::ContrastRatio(Color::white(), Color::Hex(0x37C366)), 2.3f, 0.05f);
    EXPECT_NEAR(test::ContrastRatio(Color::Hex(0x767676), Color::white()), 4.54f, 0.01f);
}
