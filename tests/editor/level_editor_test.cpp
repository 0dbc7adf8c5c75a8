// The level editor driven through the pointer: placing from the menu, the popup, the adjustment panel,
// dragging with the grid, undo, saving in the game's format, opening shipped levels and play-testing.
#include "editor/level_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "editor/edited_level.h"
#include "editor/placed_object.h"
#include "editor/selection_highlight.h"
#include "editor/ui_adjust_object.h"
#include "editor/ui_edit_delete_popup.h"
#include "editor/ui_select_object.h"
#include "game_content.h"
#include "level_editor_builder.h"
#include "platform/camera.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes.h"
#include "startup.h"
#include "support/temp_prefs.h"
#include "ui/ui_key_focus.h"

using namespace vantrel;
namespace fs = std::filesystem;

namespace {
// Each step lasts one sixtieth of a second, so three frames cover 0.05 s and Advance(2.0f, kFrame)
// about 120 frames.
constexpr float kFrame = 1.0f / 60.0f;

// Reads in binary so that line endings arrive untouched and a comparison of two texts is a
// comparison of their bytes. A file that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// googletest builds a new fixture for each test, so the engine and the preferences directory are
// not carried from one test to the next. The helpers steer the editor with injected pointer and
// key events, stepping the engine after each one, and look at the scene objects for the outcome.
class LevelEditorTest : public ::testing::Test {
protected:
    vt::Engine engine;
    test::TempPrefs prefs;

    // A failed assertion here makes googletest skip the test body, so no test goes on to open the
    // editor without its content.
    void SetUp() override {
        unsetenv("VANTREL_CONTENT_DIR");  // saves go to the data directory's levels/
        AddGameModules(engine, false);
        std::string error;
        ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
        RegisterScenes();
    }
    // An ASSERT needs a function returning void and leaves only that function, so after a failed
    // load the calling test still continues. Three frames pass before the caller looks anything up
    // or taps.
    void OpenEditor() {
        ASSERT_TRUE(engine.LoadSceneNow(kLevelEditorScene));
        engine.StepFrames(3, kFrame);
    }

    // The true lets the search reach inactive objects, which these four are for part of a test:
    // popup() is asked for activeSelf() while it is hidden. The result is dereferenced unchecked,
    // so the editor scene must be open. Searching again on each call keeps the answer right after
    // the scene has been loaded anew.
    LevelEditor& editor() { return *vt::FindObjectOfType<LevelEditor>(true); }
    UISelectObject& menu() { return *vt::FindObjectOfType<UISelectObject>(true); }
    UIEditDeletePopup& popup() { return *vt::FindObjectOfType<UIEditDeletePopup>(true); }
    UIAdjustObject& adjust() { return *vt::FindObjectOfType<UIAdjustObject>(true); }
    // Depends on SetUp having removed the environment variable, since only then do saves land
    // under the temporary preferences directory.
    fs::path saveDir() const { return prefs.dir() / "levels"; }

    // Drops the depth and keeps the pixel position, which is what the injected pointer events
    // take. It needs a main camera, hence a loaded scene.
    vt::Vector2 Screen(vt::Vector3 world) {
        const vt::Vector3 s = vt::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Moving, pressing and releasing each get a frame of their own, so the press and the release
    // are never seen together. A tap therefore costs three frames.
    void TapAt(vt::Vector2 at) {
        vt::Input::InjectPointerMove(at);
        engine.Step(kFrame);
        vt::Input::InjectPointerDown(at);
        engine.Step(kFrame);
        vt::Input::InjectPointerUp(at);
        engine.Step(kFrame);
    }
    void TapWorld(vt::Vector3 world) { TapAt(Screen(world)); }
    // Covers the way in five equal moves, one a frame, as a hand would, instead of one jump. From
    // x 0.1 to 1.33 each move is 0.246 world units. The last move already stands on the goal, so
    // the release adds no movement.
    void DragWorld(vt::Vector3 from, vt::Vector3 to) {
        vt::Input::InjectPointerMove(Screen(from));
        engine.Step(kFrame);
        vt::Input::InjectPointerDown(Screen(from));
        engine.Step(kFrame);
        for (int i = 1; i <= 5; ++i) {
            vt::Input::InjectPointerMove(Screen(from + (to - from) * (static_cast<float>(i) / 5.0f)));
            engine.Step(kFrame);
        }
        vt::Input::InjectPointerUp(Screen(to));
        engine.Step(kFrame);
    }
    // Only an item active through all its parents counts, so a control inside a closed panel is
    // passed over. The first match is returned, or null when there is none.
    vt::RectTransform* Shown(const std::string& name) {
        for (vt::RectTransform* rect : vt::FindObjectsOfType<vt::RectTransform>())
            if (rect->gameObject()->name == name && rect->gameObject()->activeInHierarchy()) return rect;
        return nullptr;
    }
    // Taps the centre of the item's rectangle on screen. If the item is not shown the assertion
    // returns from here without a tap, and the test itself runs on.
    void Tap(const std::string& name) {
        vt::RectTransform* item = Shown(name);
        ASSERT_NE(item, nullptr) << "nothing named " << name << " is shown";
        TapAt(item->screenRect().center());
    }
    // This returns a reference, so it cannot use ASSERT or answer null. It throws instead, which
    // googletest reports as a failure of the running test. The named object must itself carry the
    // InputField.
    vt::InputField& FieldNamed(const std::string& name) {
        vt::RectTransform* item = Shown(name);
        if (!item) throw std::runtime_error("no field named " + name + " is shown");
        return *item->gameObject()->GetComponent<vt::InputField>();
    }
    // Types into a field as the designer does: a tap to focus it, the text, Return.
    void Type(const std::string& field, const std::string& text) {
        vt::InputField& f = FieldNamed(field);
        TapAt(f.gameObject()->GetComponent<vt::RectTransform>()->screenRect().center());
        // The old text goes one character at a time, with a frame for each press and each release.
        // The loop ends only at an empty field, so it depends on the tap above having given this
        // field the focus.
        while (!f.text().empty()) {
            vt::Input::InjectKeyDown(vt::KeyCode::Backspace);
            engine.Step(kFrame);
            vt::Input::InjectKeyUp(vt::KeyCode::Backspace);
            engine.Step(kFrame);
        }
        vt::Input::InjectText(text);
        engine.Step(kFrame);
        vt::Input::InjectKeyDown(vt::KeyCode::Return);
        engine.Step(kFrame);
        vt::Input::InjectKeyUp(vt::KeyCode::Return);
        engine.Step(kFrame);
    }
    // Taps the sky at `world` and picks the menu entry of this template.
    vt::GameObject* Place(const std::string& templateName, vt::Vector3 world) {
        // The point must show bare background: a tap on a placed object opens the popup, which is
        // why the message below reports the popup's state and selection.
        TapWorld(world);
        EXPECT_TRUE(menu().gameObject()->activeSelf())
            << "the menu opens on a tap on the background; the popup is "
            << popup().gameObject()->activeSelf() << " for "
            << (popup().pSelectedObject() ? popup().pSelectedObject()->name : "none");
        // Menu entries carry the name of their template, so the template name is also the name to
        // tap.
        Tap(templateName);
        engine.Step(kFrame);
        EXPECT_TRUE(editor().gameObject()->activeSelf());
        // A new object is appended to the list, so the one just placed is the last. These are
        // EXPECT checks because a function that returns a value cannot use ASSERT, and callers
        // test the pointer for null themselves.
        return editor().m_LevelObjects.empty() ? nullptr : editor().m_LevelObjects.back().get();
    }
    // Copies names and positions out of the objects, so the result can still be compared after a
    // scene load has replaced the objects themselves.
    std::vector<std::pair<std::string, vt::Vector3>> Arrangement() {
        std::vector<std::pair<std::string, vt::Vector3>> out;
        for (const auto& o : editor().m_LevelObjects) out.emplace_back(o->name, o->transform().position());
        return out;
    }
};

// Compares each axis by itself. Rounding to four decimals moves a value by at most 0.00005, far
// inside the 0.001 allowed, while a step on the half-unit grid is far outside it.
bool Near(vt::Vector3 a, vt::Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
}

// The same objects in the same order, each where it was (a saved level keeps four decimals).
::testing::AssertionResult SameArrangement(const std::vector<std::pair<std::string, vt::Vector3>>& a,
                                           const std::vector<std::pair<std::string, vt::Vector3>>& b) {
    // The sizes are compared first because the loop indexes both lists with the same i. Returning
    // an AssertionResult lets the failure message name the first object that differs.
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " objects, not " << b.size();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || !Near(a[i].second, b[i].second))
            return ::testing::AssertionFailure()
                   << "object " << i << ": " << a[i].first << " at " << a[i].second.x << ", " << a[i].second.y
                   << " is not " << b[i].first << " at " << b[i].second.x << ", " << b[i].second.y;
    return ::testing::AssertionSuccess();
}
}  // namespace

TEST_F(LevelEditorTest, APickedEntryIsPlacedAtTheTappedPointAtItsRecordsDepth) {
    OpenEditor();
    // The menu's own entries sit at the depth levels use; -1 takes the tapped background point's depth.
    struct Case {
        float zPos;
        float expectedZ;
    };
    // 10 - 0.1 gives 9.9, the depth expected when the record's -1 leaves the choice to the tapped
    // point.
    const float backgroundFront = 10.0f - 0.1f;  // the plane's face the camera's ray enters
    float x = -3;
    for (const Case c : {Case{-1.0f, backgroundFront}, Case{2.5f, 2.5f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.zPos);
        // x starts at -3 and grows before it is used, so the blocks go to 0, 3 and 6. Each tap
        // thus meets background and not the block placed before it, which would open the popup
        // instead of the menu.
        x += 3;
        // Taken by reference, so the new depth reaches the menu's own record and the next
        // placement uses it.
        for (LevelObject& record : menu().m_ListOfLevelObjects)
            if (record.m_ObjectTemplate->name == "Block") record.m_ZPos = c.zPos;
        vt::GameObject* block = Place("Block", {x, 1, 0});
        ASSERT_NE(block, nullptr);
        // rfind with start position 0 can match only at the beginning, so this asks whether the
        // name starts with "Block_".
        EXPECT_EQ(block->name.rfind("Block_", 0), 0u);
        // x and y have gone to screen coordinates and back, so they get a wider tolerance than the
        // depth.
        EXPECT_NEAR(block->transform().position().x, x, 0.05f);
        EXPECT_NEAR(block->transform().position().y, 1, 0.05f);
        EXPECT_NEAR(block->transform().position().z, c.expectedZ, 1e-4f);
    }
    // Three blocks, each named apart.
    EXPECT_EQ(editor().m_LevelObjects.size(), 3u);
    EXPECT_NE(editor().m_LevelObjects[0]->name, editor().m_LevelObjects[1]->name);
    // Closing the menu places nothing; a release over the toolbar opens nothing.
    TapWorld({-3, 2, 0});
    Tap("BtnClose");
    EXPECT_EQ(editor().m_LevelObjects.size(), 3u);
    Tap("BtnUndo");
    EXPECT_FALSE(menu().gameObject()->activeSelf());
    EXPECT_EQ(editor().m_LevelObjects.size(), 2u) << "undo takes the last placement back";
}

TEST_F(LevelEditorTest, ATapOnAnObjectOpensThePopupAndDeletingTheOnlyOneDisablesGrouping) {
    OpenEditor();
    vt::Button* create = editor().m_BtnCreateTemplate.get();
    EXPECT_FALSE(create->interactable()) << "nothing to group yet";
    vt::GameObject* dot = Place("Target_Red", {2, 2, 0});
    ASSERT_NE(dot, nullptr);
    // Copied now because the object is about to be deleted. After the undo the restored object is
    // recognised by this name and its position, not by the old pointer.
    const std::string name = dot->name;
    // The button is looked at one frame after the list has changed, here and again after the
    // delete and the undo.
    engine.Step(kFrame);
    EXPECT_TRUE(create->interactable());

    // The dot stands over the background: the tap is the dot's, not the background's.
    TapWorld({2, 2, 0});
    EXPECT_TRUE(popup().gameObject()->activeSelf());
    EXPECT_FALSE(menu().gameObject()->activeSelf());
    // The editor's object is switched off while the popup is open, yet it still answers
    // selected(). It becomes active again once the delete has closed the popup.
    EXPECT_FALSE(editor().gameObject()->activeSelf());
    EXPECT_EQ(popup().pSelectedObject(), dot);
    EXPECT_EQ(editor().selected(), dot);

    Tap("BtnDelete");
    engine.Step(kFrame);
    EXPECT_TRUE(editor().gameObject()->activeSelf());
    EXPECT_FALSE(popup().gameObject()->activeSelf());
    EXPECT_TRUE(editor().m_LevelObjects.empty());
    EXPECT_FALSE(create->interactable());

    // Undo brings it back, as it was.
    Tap("BtnUndo");
    engine.Step(kFrame);
    ASSERT_EQ(editor().m_LevelObjects.size(), 1u);
    EXPECT_EQ(editor().m_LevelObjects[0]->name, name);
    EXPECT_TRUE(Near(editor().m_LevelObjects[0]->transform().position(), {2, 2, 0}));
    EXPECT_TRUE(create->interactable());

    // Grouping puts every placed object under one new object and keeps the list.
    Tap("BtnCreateTemplate");
    vt::GameObject* placed = editor().m_LevelObjects[0].get();
    // Grouping changes the parent only: the object had to gain one, while the list still counts
    // the same single entry.
    ASSERT_NE(placed->parentObject(), nullptr);
    EXPECT_EQ(editor().m_LevelObjects.size(), 1u);
}

TEST_F(LevelEditorTest, TheAdjustmentPanelAppliesNumbersSlidersAndDrags) {
    OpenEditor();
    vt::GameObject* block = Place("Block", {3, 0, 0});
    ASSERT_NE(block, nullptr);
    // The way to the panel is two taps: the object opens the popup, and the popup's edit button
    // opens the panel for that same object.
    TapWorld(block->transform().position());
    Tap("BtnEdit");
    ASSERT_TRUE(adjust().gameObject()->activeSelf());
    EXPECT_EQ(adjust().pEditedObject(), block);
    // The placed x is only near 3, so the real position is kept as the value to expect. The field
    // is compared through NumberText, the panel's own formatting, and not with a fixed string.
    const vt::Vector3 start = block->transform().position();
    EXPECT_EQ(FieldNamed("TxtPosX").text(), UIAdjustObject::NumberText(start.x));
    EXPECT_EQ(FieldNamed("TxtScaleY").text(), "1");

    // A field that is not a number leaves its value; the others apply.
    Type("TxtPosX", "abc");
    Type("TxtPosY", "2.5");
    Type("TxtScaleX", "3");
    // The slider runs over a full turn from 0 to 1, so 0.25 is 90 degrees.
    adjust().m_RotationZSlider->SetValue(0.25f);
    engine.Step(kFrame);
    EXPECT_NEAR(block->transform().position().x, start.x, 1e-4f);
    EXPECT_NEAR(block->transform().position().y, 2.5f, 1e-4f);
    EXPECT_NEAR(block->transform().localScale().x, 3.0f, 1e-4f);
    EXPECT_NEAR(block->transform().eulerAngles().z, 90.0f, 0.01f);
    EXPECT_EQ(adjust().m_TxtRotationZ->text, "90");

    // A sideways drag on a field changes its number by the pointer's "Mouse X" movement.
    vt::InputField& y = FieldNamed("TxtPosY");
    const vt::Vector2 at = y.gameObject()->GetComponent<vt::RectTransform>()->screenRect().center();
    // Injected by hand because this drag is measured in screen pixels, whereas DragWorld takes
    // world points. It also has to stop halfway to look at the panel's state.
    vt::Input::InjectPointerMove(at);
    engine.Step(kFrame);
    vt::Input::InjectPointerDown(at);
    engine.Step(kFrame);
    vt::Input::InjectPointerMove(at + vt::Vector2{20, 0});
    engine.Step(kFrame);
    // The first 20 pixels are enough for the panel to take the gesture as a drag. While it lasts
    // the field is not interactable, and the release has to undo both.
    EXPECT_EQ(adjust().m_TxtDragValue.get(), &y);
    EXPECT_FALSE(y.interactable());
    vt::Input::InjectPointerMove(at + vt::Vector2{60, 0});
    engine.Step(kFrame);
    vt::Input::InjectPointerUp(at + vt::Vector2{60, 0});
    engine.Step(kFrame);
    EXPECT_EQ(adjust().m_TxtDragValue.get(), nullptr);
    EXPECT_TRUE(y.interactable());
    float dragged = 0;
    ASSERT_TRUE(UIAdjustObject::ParseNumber(y.text(), dragged));
    // From 2.5 the whole 60 pixels would lead to 8.5. Part of the movement may be spent before the
    // drag is recognised, so the check asks only for more than 5.5.
    EXPECT_GT(dragged, 2.5f + 3.0f) << "60 pixels right is 6 on the axis, less what went before the drag";
    EXPECT_NEAR(block->transform().position().y, dragged, 1e-4f);

    Tap("BtnCloseAdjust");
    EXPECT_TRUE(editor().gameObject()->activeSelf());
    EXPECT_FALSE(adjust().gameObject()->activeSelf());
}

TEST_F(LevelEditorTest, DraggingMovesAnObjectOnTheGridOrFreelyAndUndoPutsItBack) {
    OpenEditor();
    vt::GameObject* block = Place("Block", {0, 0, 0});
    ASSERT_NE(block, nullptr);
    // A placed object lands only near the tapped point, so it is put exactly on the origin. The
    // grid results and the last undo below are compared with whole numbers.
    block->transform().SetPosition({0, 0, 0});
    ASSERT_TRUE(editor().snapToGrid()) << "the grid is on at first";
    // The object is grabbed 0.1 right of and above its centre, so the pointer's goal puts the
    // centre at 1.23, 1.02. The nearest half units are 1.0 and 1.0.
    DragWorld({0.1f, 0.1f, 0}, {1.33f, 1.12f, 0});  // the object keeps its offset from the pointer
    EXPECT_TRUE(Near(block->transform().position(), {1.0f, 1.0f, 0})) << "snapped to the half-unit grid";
    EXPECT_FALSE(popup().gameObject()->activeSelf()) << "a drag is a move, not a tap";
    EXPECT_EQ(editor().selected(), block);
    engine.Step(kFrame);
    EXPECT_TRUE(vt::FindObjectOfType<SelectionHighlight>()->shown());

    Tap("ToggleGrid");
    EXPECT_FALSE(editor().snapToGrid());
    // Grabbed at its centre this time, so the object ends where the pointer does. With the grid on
    // it would have stopped at 2.0, 1.5.
    DragWorld({1.0f, 1.0f, 0}, {2.23f, 1.61f, 0});
    EXPECT_NEAR(block->transform().position().x, 2.23f, 0.05f);
    EXPECT_NEAR(block->transform().position().y, 1.61f, 0.05f);

    // Undo runs backwards: the free drag goes first, then the snapped one. Switching the grid in
    // between is no step of its own, since two undos reach the origin.
    Tap("BtnUndo");
    EXPECT_TRUE(Near(block->transform().position(), {1.0f, 1.0f, 0}));
    Tap("BtnUndo");
    EXPECT_TRUE(Near(block->transform().position(), {0, 0, 0}));
}

TEST_F(LevelEditorTest, ASavedLevelWithEveryPlaceableObjectLoadsBackAsItWasEdited) {
    OpenEditor();
    // A copy, so the loop does not depend on the menu while the menu opens and closes for each
    // placement.
    const std::vector<LevelObject> palette = menu().m_ListOfLevelObjects;
    ASSERT_GE(palette.size(), 16u);
    for (size_t i = 0; i < palette.size(); ++i) {
        // Rows of seven, 2.5 apart across and 3 apart upwards: entry 0 goes to -7.5, -3, entry 8
        // to -5, 0 and entry 15 to -5, 3. The spacing leaves background to tap for the next entry.
        const vt::Vector3 at{-7.5f + 2.5f * static_cast<float>(i % 7),
                             -3.0f + 3.0f * static_cast<float>(i / 7), 0};
        ASSERT_NE(Place(palette[i].m_ObjectTemplate->name, at), nullptr) << palette[i].m_ObjectTemplate->name;
    }
    // One turned and scaled, as the adjustment panel does it.
    editor().m_LevelObjects[0]->transform().SetEulerAngles({0, 0, 30});
    editor().m_LevelObjects[0]->transform().SetLocalScale({2, 0.5f, 1});
    Type("TxtArrows", "5");
    Type("TxtStars3", "2");
    Type("TxtStars2", "4");
    Type("TxtStars1", "5");
    Type("TxtMessage", "Mind the bird.");
    const auto arrangement = Arrangement();
    // Levels are numbered from 1, so the place after the last one is the table's size plus one.
    const std::string next = std::to_string(LevelTable().size() + 1);  // a new level goes at the end
    // Its file takes the first number no level uses, which need not be its place in the table.
    const std::string stem = FieldNamed("TxtFileName").text();
    ASSERT_EQ(stem.rfind("level_", 0), 0u) << stem;
    // The first six characters are "level_", so a stem of "level_21" gives the template name
    // "Level_21".
    const std::string templateName = "Level_" + stem.substr(6);
    Tap("BtnSave");
    const std::string status = editor().m_TxtStatus->text;
    EXPECT_NE(status.find("Saved level " + next), std::string::npos) << status;

    // The saved files read as the game reads them: the template spawns every object where it was placed.
    const fs::path file = saveDir() / "templates" / "levels" / (stem + ".json");
    ASSERT_TRUE(fs::exists(file));
    // A library made just for this check reads the file from disk, so nothing the editor still
    // holds in memory can stand in for what was written.
    vt::TemplateLibrary library;
    std::string error;
    ASSERT_TRUE(library.LoadFile(file, error)) << error;
    vt::GameObject* level = library.Get(templateName);
    ASSERT_NE(level, nullptr);
    // The level's children must match the edited list in number and in order, because the loop
    // pairs them by index.
    ASSERT_EQ(level->transform().childCount(), static_cast<int>(arrangement.size()));
    for (size_t i = 0; i < arrangement.size(); ++i) {
        const vt::Transform& child = *level->transform().GetChild(static_cast<int>(i));
        EXPECT_EQ(child.gameObject()->name, arrangement[i].first);
        EXPECT_TRUE(Near(child.localPosition(), arrangement[i].second)) << arrangement[i].first;
        EXPECT_EQ(child.gameObject()->GetComponent<PlacedObject>(), nullptr)
            << "nothing of the editor is saved";
    }
    EXPECT_NEAR(level->transform().GetChild(0)->localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(level->transform().GetChild(0)->localScale().y, 0.5f, 1e-5f);
    const vt::OrderedJson saved = vt::OrderedJson::parse(ReadText(saveDir() / "levels.json"));
    // The saved table has one record more than LevelTable(), and the new record is the last, which
    // is why back() is read next.
    ASSERT_EQ(saved["m_LevelData"].size(), LevelTable().size() + 1);
    const vt::OrderedJson& record = saved["m_LevelData"].back();
    EXPECT_EQ(record["_NumOfArrows"], 5);
    EXPECT_EQ(record["_LevelMessage"], "Mind the bird.");
    // The first stars record is the one for three stars, so it holds the 2 typed into TxtStars3.
    EXPECT_EQ(record["_LevelStarsData"][0]["_ArrowsUsed"], 2);
    EXPECT_EQ(record["_ObstacleData"][0]["_ObstacleTemplate"]["template"], templateName);

    // Reopened in a fresh editor, it is the same arrangement and record.
    ResetEditedLevel();
    OpenEditor();
    Type("TxtOpenLevel", next);
    Tap("BtnOpen");
    EXPECT_TRUE(SameArrangement(Arrangement(), arrangement));
    EXPECT_EQ(FieldNamed("TxtArrows").text(), "5");
    EXPECT_EQ(FieldNamed("TxtMessage").text(), "Mind the bird.");
    EXPECT_FALSE(FieldNamed("TxtFileName").interactable()) << "a level of the table keeps its file";
}

TEST_F(LevelEditorTest, EveryShippedLevelOpenedAndSavedUnchangedGivesTheSameFiles) {
    const fs::path content = fs::path(VANTREL_SOURCE_DIR) / "content";
    const std::string table = ReadText(content / "levels.json");
    for (int n = 1; n <= static_cast<int>(LevelTable().size()); ++n) {
        SCOPED_TRACE(n);
        std::string error;
        // The level is made current before the scene is loaded, and the editor then builds its
        // objects from it, one for each entry.
        ASSERT_TRUE(OpenLevelForEditing(n, error)) << error;
        const std::string fileName = CurrentEditedLevel().m_FileName;
        OpenEditor();
        EXPECT_EQ(editor().m_LevelObjects.size(), CurrentEditedLevel().m_Entries.size());
        Tap("BtnSave");
        // Compared byte for byte, so even a change in key order, number format or spacing fails.
        // The whole table is checked after each level, since every save writes it too.
        EXPECT_EQ(ReadText(saveDir() / "templates" / "levels" / (fileName + ".json")),
                  ReadText(content / "templates" / "levels" / (fileName + ".json")));
        EXPECT_EQ(ReadText(saveDir() / "levels.json"), table);
    }
}

TEST_F(LevelEditorTest, PlayPlaysTheEditedLevelAndComesBackWithNothingLost) {
    OpenEditor();
    Place("Target_Red", {2, 0, 0});
    Place("Block", {4, -2, 0});
    // The block is moved after it was placed, so the arrangement that must survive the play-test
    // includes an edit as well as placements.
    DragWorld({4, -2, 0}, {5, -1, 0});
    Type("TxtArrows", "4");
    const auto arrangement = Arrangement();

    Tap("BtnPlay");
    // The tap only asks for the other scene. A few frames let it load and start before its objects
    // are looked up.
    engine.StepFrames(5, kFrame);
    LevelManager* levels = vt::FindObjectOfType<LevelManager>(true);
    ASSERT_NE(levels, nullptr) << "the play-test is the gameplay scene";
    EXPECT_EQ(levels->pTotalArrows(), 4);
    vt::GameObject* level = levels->levelObject();
    ASSERT_NE(level, nullptr);
    // The play-test keeps the editor's object names, so both placed objects can be found by name
    // under the level.
    EXPECT_NE(level->transform().Find(arrangement[0].first), nullptr);
    EXPECT_NE(level->transform().Find(arrangement[1].first), nullptr);
    // The way back sits over the level like the HUD, leaving the arrow keys to the bow.
    const auto reachable = UIKeyFocus::FindReachable();
    const auto back = std::find_if(reachable.begin(), reachable.end(),
                                   [](const auto& r) { return r.object->name == "BtnBackToEditor"; });
    ASSERT_NE(back, reachable.end());
    EXPECT_TRUE(back->overLevel);

    // A win there moves nobody's progress: the player's stays as the play-test found it.
    const bool hadProgress = vt::Prefs::HasKey("LevelNumber");
    levels->IncreaseLevelIndex();
    Tap("BtnBackToEditor");
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(vt::Prefs::HasKey("LevelNumber"), hadProgress);
    EXPECT_EQ(vt::Prefs::GetInt("LevelNumber"), 0);
    EXPECT_EQ(vt::Prefs::GetInt("MaxLevelReached"), 0) << "the edited level is the table's last";
    // Checked before Arrangement() runs, because editor() dereferences its search result and needs
    // the editor scene to be back.
    ASSERT_NE(vt::FindObjectOfType<LevelEditor>(true), nullptr);
    EXPECT_TRUE(SameArrangement(Arrangement(), arrangement));
    EXPECT_EQ(FieldNamed("TxtArrows").text(), "4");

    // A level that ends goes back by itself.
    Tap("BtnPlay");
    engine.StepFrames(5, kFrame);
    ASSERT_NE(GameManager::pInstance.get(), nullptr);
    // Raises the event of a lost level directly, with no arrows shot. The return has to happen
    // within the three seconds stepped next, without a tap.
    GameManager::pInstance->OnLevelFailed.Invoke();
    engine.Advance(3.0f, kFrame);
    ASSERT_NE(vt::FindObjectOfType<LevelEditor>(true), nullptr);
    EXPECT_TRUE(SameArrangement(Arrangement(), arrangement));
}

TEST_F(LevelEditorTest, AFileNameTheDesignerTypesStaysInTheLevelsFolder) {
    std::string error;
    // Refused are the empty name, dots, both kinds of slash and a space. Letters, digits, an
    // underscore and a hyphen pass below.
    for (const char* bad : {"", "..", "../evil", "/tmp/evil", "a/b", "a\\b", "level 1", "x.json"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(CheckLevelFileName(bad, error));
    }
    for (const char* good : {"level_21", "Desert-2"}) EXPECT_TRUE(CheckLevelFileName(good, error)) << good;

    OpenEditor();
    Place("Block", {0, 0, 0});
    Type("TxtFileName", "../evil");
    Tap("BtnSave");
    EXPECT_NE(editor().m_TxtStatus->text.find("Not saved"), std::string::npos) << editor().m_TxtStatus->text;
    EXPECT_FALSE(fs::exists(prefs.dir() / "evil.json"));
    EXPECT_FALSE(fs::exists(saveDir() / "levels.json")) << "nothing is written";
}

TEST_F(LevelEditorTest, ALevelWhoseReferencesBreakIsNotSaved) {
    // Level 6's sequence lists its numbered dots by name: deleting one leaves a reference to nothing.
    std::string error;
    ASSERT_TRUE(OpenLevelForEditing(6, error)) << error;
    OpenEditor();
    vt::GameObject* first = nullptr;
    // Searched in the editor's own list, which holds the placed objects under the names the level
    // file gives them.
    for (const auto& o : editor().m_LevelObjects)
        if (o->name == "Sequence_1") first = o.get();
    ASSERT_NE(first, nullptr);
    TapWorld(first->transform().position());
    ASSERT_TRUE(popup().gameObject()->activeSelf());
    Tap("BtnDelete");
    Tap("BtnSave");
    EXPECT_NE(editor().m_TxtStatus->text.find("Not saved"), std::string::npos) << editor().m_TxtStatus->text;
    // The message must name the missing object, so the designer can tell which reference broke.
    EXPECT_NE(editor().m_TxtStatus->text.find("Sequence_1"), std::string::npos) << editor().m_TxtStatus->text;
    EXPECT_FALSE(fs::exists(saveDir() / "levels.json"));
    // Undone, it saves.
    Tap("BtnUndo");
    Tap("BtnSave");
    EXPECT_NE(editor().m_TxtStatus->text.find("Saved level 6"), std::string::npos)
        << editor().m_TxtStatus->text;
}

TEST_F(LevelEditorTest, PlacedObjectsHoldStillWhileEdited) {
    OpenEditor();
    vt::GameObject* bird = Place("Bird", {0, 2, 0});
    ASSERT_NE(bird, nullptr);
    // Every part's place, the bird's flying loop included.
    const auto places = [](vt::Transform& root) {
        // Walks the hierarchy with a stack instead of recursion. The order depends only on the
        // hierarchy, so the same index means the same part in both lists. Positions are in world
        // space, so a moving parent shows in its children too.
        std::vector<vt::Vector3> out;
        std::vector<vt::Transform*> todo{&root};
        while (!todo.empty()) {
            vt::Transform* t = todo.back();
            todo.pop_back();
            out.push_back(t->position());
            for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
        }
        return out;
    };
    const std::vector<vt::Vector3> before = places(bird->transform());
    engine.Advance(2.0f, kFrame);
    const std::vector<vt::Vector3> after = places(bird->transform());
    // Equal sizes are required first because the loop reads both lists with one index.
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(Near(before[i], after[i])) << "part " << i << " moved";
}
