/*
 * Builds two scenes in code: the level editor, and a play-test of the level being edited. The
 * editor scene creates a toolbar panel and three hidden cards, then links them to each other once
 * they all exist. The level under edit lives in CurrentEditedLevel(), which both scenes read, so
 * it carries over between them. The play-test builds the normal gameplay scene, puts the edited
 * record into its level table and starts there. Around that it snapshots the player's stored
 * progress, which a helper object writes back when the scene is destroyed.
 */
#include "level_editor_builder.h"

#include <cstdlib>
#include <vector>

#include "art/palette.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "core/level_manager.h"
#include "editor/edited_level.h"
#include "editor/level_editor.h"
#include "editor/selection_highlight.h"
#include "editor/ui_adjust_object.h"
#include "editor/ui_edit_delete_popup.h"
#include "editor/ui_select_object.h"
#include "game_content.h"
#include "gameplay_scene.h"
#include "platform/camera.h"
#include "platform/content/content.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/prefs.h"
#include "platform/render/background_renderer.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_factory.h"
#include "ui/ui_over_level.h"
#include "ui_style.h"

namespace vantrel {
namespace {

// The placeable objects of the menu, in its order: template and label. All sit at the depth levels use.
struct PaletteEntry {
    // The key looked up in the template library; the label is only what the menu shows, so
    // renaming a label leaves the lookup alone.
    const char* templateName;
    const char* label;
    const char* icon = nullptr;  // a sprite, where the template's own first sprite is only a part of it
};
// The armoured and numbered dots borrow the blue dot's sprite as their icon; the other entries
// leave icon null and go through IconFor. An entry whose template is not in the library is left
// out of the menu by BuildMenu.
constexpr PaletteEntry kPalette[] = {
    {"Block", "Block"},
    {"Block_Breakable", "Breakable block"},
    {"Target_Red", "Red dot"},
    {"Target_Blue", "Blue dot"},
    {"Target_Green", "Green dot"},
    {"Target_Yellow", "Yellow dot"},
    {"Target_Armored", "Armoured dot", "Target_Blue"},
    {"Target_Sequence", "Numbered dot", "Target_Blue"},
    {"Props_Star", "Star prop"},
    {"Bird", "Bird"},
    {"ArrowDivert_3Way", "Three-way prism"},
    {"TeleportSpot", "Teleport ring"},
    {"Pickup_Freeze", "Freeze"},
    {"Pickup_Shrink", "Shrink"},
    {"Pickup_RandomDestroy", "Random burst"},
    {"Pickup_MovingHammer", "Hammer"},
    {"BowSpot", "Bow spot"},
    {"Mover_Raft", "Floating raft"},
    {"Mover_Spinner", "Spinning bar"},
};

// The menu icon of a template: the sprite named after it, else the first sprite it draws.
vt::SpritePtr IconFor(const vt::GameObject& tmpl) {
    // Tried in order: a sprite with the template's own name, then the first sprite renderer found
    // on it, then a plain rounded rectangle, so a template that draws no sprites still gets an
    // icon.
    if (vt::Sprites::Has(tmpl.name)) return vt::Sprites::Get(tmpl.name);
    if (auto* r = tmpl.GetComponentInChildren<vt::SpriteRenderer>(true)) return r->sprite;
    return vt::Sprites::Get("RoundedRect");
}

// Only for components on UI objects: the RectTransform found is dereferenced directly, so the
// object must have one.
vt::RectTransform& RectOf(const vt::Component* c) {
    return *c->gameObject()->GetComponent<vt::RectTransform>();
}

// The editor's buttons: the game's look at a smaller caption, green unless told otherwise.
vt::Button* EditorButton(vt::Transform& parent, const std::string& name, const std::string& label,
                         vt::Vector2 size, vt::Vector2 position, const char* sprite = "ButtonGreen") {
    return StyledButton(parent, name, label, sprite, size, position, 18);
}

// Text fields accept any input unless the caller passes another content type; the toolbar's level
// number and the arrow and star counts ask for integers. The background and text are restyled only
// where the factory made them.
vt::InputField* Field(vt::Transform& parent, const std::string& name, vt::Vector2 size, vt::Vector2 position,
                      vt::InputContentType type = vt::InputContentType::Standard) {
    vt::InputField* f = vt::CreateInputField(parent, name, "", size, position);
    f->contentType = type;
    if (auto* bg = f->GetComponent<vt::Image>()) bg->color = palette::kPanelLight;
    if (vt::Text* t = f->textComponent.get()) {
        t->fontSize = 18;
        t->color = palette::kInk;
    }
    return f;
}

// The object is named after its text, so a caller that wants another name or a long text sets the
// text afterwards, as the menu entry and the status line do. Raycasts are off so that a caption
// does not take the pointer from what lies under it.
vt::Text* Label(vt::Transform& parent, const std::string& text, vt::Vector2 size, vt::Vector2 position,
                float fontSize = 18, vt::TextAnchor align = vt::TextAnchor::MiddleRight) {
    vt::Text* t = BoldLabel(parent, "Label" + text, text, size, position, fontSize, palette::kInk, align);
    t->raycastTarget = false;
    return t;
}

// A bar across the top or bottom edge of the canvas, this high.
vt::Transform& EdgeBar(vt::Transform& parent, const std::string& name, bool top, float height) {
    vt::Image* bar = vt::CreateImage(parent, name, {0, height}, {}, palette::kPanelLight.WithAlpha(0.92f));
    vt::RectTransform& r = bar->rectTransform();
    // Both anchors lie on the same edge, 0 to 1 across, so the bar follows the canvas width and a
    // size delta of 0 in x adds nothing to it. The pivot on that edge makes the height grow
    // inwards. Size and position are set after the anchors because they are measured from them.
    r.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    r.SetPivot({0.5f, top ? 1.0f : 0.0f});
    r.SetSizeDelta({0, height});
    r.SetAnchoredPosition({0, 0});
    return bar->transform();
}

// The camera, the sky, the grass and the plane named "Background" the editor places objects on, as in
// play, and a faint bow where the bow stands.
void BuildBackdrop(vt::Scene& scene) {
    BuildSkyAndGrass(scene);

    // Where the bow stands in play, for aiming the layout.
    auto* bow = scene.CreateGameObject("BowMarker");
    // The marker is only a half-transparent sprite with no behaviour attached. Its position is
    // written out here, so it has to be changed by hand if the bow's place in the gameplay scene
    // moves.
    bow->transform().SetPosition({-9, -1, 0});
    auto* bowArt = bow->AddComponent<vt::SpriteRenderer>();
    bowArt->sprite = vt::Sprites::Get("Bow");
    bowArt->color = vt::Color::white().WithAlpha(0.5f);
}

// Builds the menu of placeable objects: an empty container, one inactive entry to copy from, and
// the list of templates with their labels and icons. The entries themselves are not made here. The
// whole menu ends up inactive, so it stays hidden until something activates it.
UISelectObject* BuildMenu(vt::Transform& canvas) {
    vt::RectTransform* root = vt::CreateStretched(canvas, "UISelectObject");
    auto* menu = root->gameObject()->AddComponent<UISelectObject>();
    vt::Transform& card = Card(root->gameObject(), {1040, 520}, "PLACE");
    menu->m_Container = vt::CreateRect(card, "Entries", {1000, 380}, {0, 10})->gameObject();
    // One entry: a button holding the icon and the label (the first image and text found in it).
    vt::RectTransform* entry = vt::CreateRect(card, "EntryTemplate", {150, 110});
    entry->gameObject()->AddComponent<vt::Button>();
    vt::Image* icon = vt::CreateImage(entry->transform(), "Icon", {64, 64}, {0, 14});
    icon->preserveAspect = true;
    // "Name" serves only to name the object "LabelName"; the text is cleared at once, so the
    // template carries no caption of its own.
    Label(entry->transform(), "Name", {150, 30}, {0, -38}, 16, vt::TextAnchor::MiddleCenter)->text = "";
    entry->gameObject()->SetActive(false);
    menu->m_Template = entry->gameObject();
    for (const PaletteEntry& p : kPalette) {
        vt::GameObject* tmpl = vt::TemplateLibrary::Main().Get(p.templateName);
        // A template missing from the library drops its entry and the rest keep their order, so
        // positions in the menu's list can differ from positions in kPalette.
        if (!tmpl) continue;
        // An icon named in the palette wins only if that sprite is registered; otherwise the
        // template's own icon is used.
        vt::SpritePtr icon = p.icon && vt::Sprites::Has(p.icon) ? vt::Sprites::Get(p.icon) : IconFor(*tmpl);
        menu->m_ListOfLevelObjects.push_back({p.label, tmpl, icon, 0.0f});
    }
    vt::Button* close = EditorButton(card, "BtnClose", "Close", {160, 50}, {0, -220}, "ButtonRed");
    // The handler keeps a raw pointer to the menu component. That relies on the button sitting
    // under the menu's root object, so that the two go away together; the other panels' handlers
    // rely on the same arrangement.
    close->onClick.Add([menu] { menu->OnClickClose(); });
    root->gameObject()->SetActive(false);
    return menu;
}

// Builds the card for editing an object's position, scale and rotation. The arrays below hold the
// addresses of the component's fields in X, Y, Z order, so a single loop can create the widgets
// for an axis and store each one in its own field. All four arrays and the axis names must keep
// that order, or a widget ends up driving the wrong axis.
UIAdjustObject* BuildAdjustPanel(vt::Transform& canvas) {
    vt::RectTransform* root = vt::CreateStretched(canvas, "UIAdjustObject");
    auto* adjust = root->gameObject()->AddComponent<UIAdjustObject>();
    vt::Transform& card = Card(root->gameObject(), {620, 420}, "ADJUST");
    const char* axes[] = {"X", "Y", "Z"};
    vt::Ref<vt::InputField>* position[] = {&adjust->m_TxtPosX, &adjust->m_TxtPosY, &adjust->m_TxtPosZ};
    vt::Ref<vt::InputField>* scale[] = {&adjust->m_TxtScaleX, &adjust->m_TxtScaleY, &adjust->m_TxtScaleZ};
    vt::Ref<vt::Slider>* sliders[] = {&adjust->m_RotationXSlider, &adjust->m_RotationYSlider,
                                      &adjust->m_RotationZSlider};
    vt::Ref<vt::Text>* angles[] = {&adjust->m_TxtRotationX, &adjust->m_TxtRotationY, &adjust->m_TxtRotationZ};
    Label(card, "Position", {130, 40}, {-220, 120});
    Label(card, "Scale", {130, 40}, {-220, 60});
    for (int i = 0; i < 3; ++i) {
        // The axes run across for position and scale, at x = -90, 40 and 170, and down for
        // rotation, at y = 0, -50 and -100.
        const float x = -90.0f + 130.0f * static_cast<float>(i);
        *position[i] = Field(card, std::string("TxtPos") + axes[i], {110, 40}, {x, 120});
        *scale[i] = Field(card, std::string("TxtScale") + axes[i], {110, 40}, {x, 60});
        const float y = 0.0f - 50.0f * static_cast<float>(i);
        Label(card, std::string("Rotation ") + axes[i], {150, 40}, {-210, y});
        vt::Slider* slider =
            vt::CreateSlider(card, std::string("Rotation") + axes[i] + "Slider", {280, 20}, {20, y});
        if (auto* track = slider->GetComponent<vt::Image>()) track->color = palette::kMist;
        if (vt::RectTransform* fill = slider->fillRect.get())
            if (auto* img = fill->gameObject()->GetComponent<vt::Image>()) img->color = palette::kBlue.base;
        if (vt::RectTransform* handle = slider->handleRect.get())
            if (auto* img = handle->gameObject()->GetComponent<vt::Image>()) img->color = palette::kInk;
        *sliders[i] = slider;
        *angles[i] = Label(card, "0", {90, 40}, {215, y}, 18, vt::TextAnchor::MiddleLeft);
    }
    // Dragging sideways on a numeric field changes its number.
    for (vt::Ref<vt::InputField>* f : {position[0], position[1], position[2], scale[0], scale[1], scale[2]}) {
        // This has to come after the loop above, which fills the references; the field is used
        // here without a null check.
        vt::InputField* field = f->get();
        auto* trigger = field->gameObject()->AddComponent<vt::EventTrigger>();
        // The handler keeps a Ref and resolves it when the drag begins, so the panel is told which
        // of the six fields was grabbed.
        vt::Ref<vt::InputField> ref = field;
        trigger->onBeginDrag.Add(
            [adjust, ref](const vt::PointerEventData&) { adjust->OnPointerDrag(ref.get()); });
    }
    vt::Button* close = EditorButton(card, "BtnCloseAdjust", "Close", {160, 50}, {0, -170}, "ButtonRed");
    close->onClick.Add([adjust] { adjust->OnClickClose(); });
    root->gameObject()->SetActive(false);
    return adjust;
}

// Builds the small card shown for an object, with edit, delete and close buttons that call
// straight into the popup component. The popup's links to the editor and the adjust panel are
// filled in later by BuildLevelEditor, so it cannot be used on its own before that.
UIEditDeletePopup* BuildPopup(vt::Transform& canvas) {
    vt::RectTransform* root = vt::CreateStretched(canvas, "UIEditDeletePopup");
    auto* popup = root->gameObject()->AddComponent<UIEditDeletePopup>();
    vt::Transform& card = Card(root->gameObject(), {560, 200}, "OBJECT");
    EditorButton(card, "BtnEdit", "Edit", {150, 56}, {-170, -20})->onClick.Add([popup] {
        popup->OnClickEdit();
    });
    EditorButton(card, "BtnDelete", "Delete", {150, 56}, {0, -20}, "ButtonRed")->onClick.Add([popup] {
        popup->OnClickDelete();
    });
    EditorButton(card, "BtnClosePopup", "Close", {150, 56}, {170, -20}, "ButtonRed")->onClick.Add([popup] {
        popup->OnClickClose();
    });
    root->gameObject()->SetActive(false);
    return popup;
}

// Builds the part of the editor that stays visible: a toolbar of two rows at the top and a status
// line at the bottom. The input fields, the grid toggle and the undo and group buttons are stored
// on the LevelEditor component. The other buttons are only wired to its methods. Unlike the three
// cards, this root is left active.
LevelEditor* BuildEditorPanel(vt::Transform& canvas) {
    vt::RectTransform* root = vt::CreateStretched(canvas, "LevelEditor");
    auto* editor = root->gameObject()->AddComponent<LevelEditor>();
    editor->m_PlayScene = kLevelEditorPlayScene;

    // The toolbar and the level record: two rows along the top edge.
    vt::Transform& bar = EdgeBar(root->transform(), "Toolbar", true, 104);
    // Makes a toolbar button wired to a LevelEditor method. EditorButton places it with its
    // default anchors and green sprite, so the sprite, the anchors and then the position are set
    // again. The helper borrows its surroundings by reference because it is used only inside this
    // function, while the click handler copies the editor pointer and the method pointer because
    // it outlives the call.
    auto button = [&](const std::string& name, const std::string& label, float x, float width,
                      void (LevelEditor::*action)(), const char* sprite = "ButtonGreen") {
        vt::Button* b = EditorButton(bar, name, label, {width, 40}, {x, 0});
        if (auto* img = b->GetComponent<vt::Image>()) img->sprite = vt::Sprites::Get(sprite);
        RectOf(b).SetAnchors({0.5f, 1}, {0.5f, 1});
        RectOf(b).SetAnchoredPosition({x, -26});
        b->onClick.Add([editor, action] { (editor->*action)(); });
        return b;
    };
    // Anchors a widget to the top centre of the bar, with y counted down from the edge. In spite
    // of its name it serves both rows: -26 is the middle of the upper half of the 104-high bar,
    // and the record fields use -76.
    auto topRow = [](vt::RectTransform& r, float x, float y) {
        r.SetAnchors({0.5f, 1}, {0.5f, 1});
        r.SetAnchoredPosition({x, y});
    };
    button("BtnNew", "New", -560, 100, &LevelEditor::OnClickNew);
    vt::Text* openLabel = Label(bar, "Level", {70, 40}, {});
    topRow(openLabel->rectTransform(), -465, -26);
    editor->m_TxtOpenLevel = Field(bar, "TxtOpenLevel", {60, 40}, {}, vt::InputContentType::IntegerNumber);
    topRow(RectOf(editor->m_TxtOpenLevel), -395, -26);
    button("BtnOpen", "Open", -310, 90, &LevelEditor::OnClickOpen);
    editor->m_BtnUndo = button("BtnUndo", "Undo", -195, 110, &LevelEditor::Undo, "ButtonRed");
    vt::Toggle* grid = vt::CreateToggle(bar, "ToggleGrid", {34, 34});
    topRow(RectOf(grid), -110, -26);
    if (auto* img = grid->GetComponent<vt::Image>()) img->color = palette::kMist;
    if (vt::Graphic* check = grid->graphic.get()) check->color = palette::kInk;
    editor->m_ToggleGrid = grid;
    vt::Text* gridLabel = Label(bar, "Grid", {70, 40}, {}, 18, vt::TextAnchor::MiddleLeft);
    topRow(gridLabel->rectTransform(), -50, -26);
    editor->m_BtnCreateTemplate = button("BtnCreateTemplate", "Group", 50, 110, &LevelEditor::CreateTemplate);
    button("BtnPlay", "Play", 380, 110, &LevelEditor::OnClickPlay);
    button("BtnSave", "Save", 510, 110, &LevelEditor::OnClickSave);

    // Second row: the level record, label and field after field from the left.
    float cursor = -620;
    // Places a label and its field at the cursor, then moves the cursor past both, so the order of
    // the calls below is the order on screen. Positions are centres, hence the half widths. For
    // "File" the label is centred at -620 + 22 = -598, the cursor moves to -568, the field is
    // centred at -493, and the next label starts at -568 + 150 + 14 = -404.
    auto recordField = [&](const std::string& label, const std::string& name, float labelWidth, float width,
                           vt::InputContentType type) {
        vt::Text* l = Label(bar, label, {labelWidth, 40}, {});
        topRow(l->rectTransform(), cursor + labelWidth * 0.5f, -76);
        cursor += labelWidth + 8;
        vt::InputField* f = Field(bar, name, {width, 38}, {}, type);
        topRow(RectOf(f), cursor + width * 0.5f, -76);
        cursor += width + 14;
        return f;
    };
    const auto integer = vt::InputContentType::IntegerNumber;
    editor->m_TxtFileName = recordField("File", "TxtFileName", 44, 150, vt::InputContentType::Standard);
    editor->m_TxtArrows = recordField("Arrows", "TxtArrows", 80, 50, integer);
    editor->m_TxtStars3 = recordField("3 stars at", "TxtStars3", 104, 50, integer);
    editor->m_TxtStars2 = recordField("2 at", "TxtStars2", 42, 50, integer);
    editor->m_TxtStars1 = recordField("1 at", "TxtStars1", 42, 50, integer);
    // Message takes whatever width is left. The width is worked out before the call moves the
    // cursor, which stands at 152 here: 620 - 152 - 98 - 8 - 6 = 356. The field then runs from 258
    // to 614, ending 6 short of 620. Widening an earlier field shrinks this one by the same
    // amount.
    editor->m_TxtMessage =
        recordField("Message", "TxtMessage", 98, 620 - cursor - 98 - 8 - 6, vt::InputContentType::Standard);

    vt::Transform& status = EdgeBar(root->transform(), "StatusBar", false, 36);
    editor->m_TxtStatus = Label(status, "", {1240, 32}, {}, 16, vt::TextAnchor::MiddleLeft);
    // Set after creation, because Label would otherwise use the whole hint as part of the object's
    // name.
    editor->m_TxtStatus->text =
        "Tap the sky to place an object, tap an object to edit it, drag it to move it.";
    return editor;
}

}  // namespace

// A non-empty VANTREL_CONTENT_DIR is returned as it stands, with no "levels" added; an empty one
// counts as unset. Otherwise the folder sits beside the preferences file, and only when that path
// is empty is the data directory resolved afresh. The path is only worked out here, and this
// function does not create the folder.
std::filesystem::path EditorSaveDir() {
    if (const char* env = std::getenv("VANTREL_CONTENT_DIR"); env && *env) return env;
    std::filesystem::path prefs = vt::Prefs::FilePath();
    const std::filesystem::path dataDir = prefs.empty() ? vt::ResolveDataDir("") : prefs.parent_path();
    return dataDir / "levels";
}

// Table indexes start at 0, so level 1 is opened as index 0. The level is read into a local and
// moved into the shared one only on success, so a failed open leaves the level being edited as it
// was.
bool OpenLevelForEditing(int levelNumber, std::string& error) {
    EditedLevel level;
    if (!OpenEditedLevel(levelNumber - 1, ContentDir(), EditorSaveDir(), level, error)) return false;
    CurrentEditedLevel() = std::move(level);
    return true;
}

// Assembles the editor scene around the shared edited level. The panels are built separately and
// joined at the end, since the editor, the menu and the popup each need a pointer to another
// panel.
void BuildLevelEditor(vt::Scene& scene) {
    EditedLevel& level = CurrentEditedLevel();
    // A new level is made only when none is open. On the way back from a play-test, or after
    // OpenLevelForEditing, the open level is kept along with its edits.
    if (!level.m_IsOpen)
        level =
            NewEditedLevel(NextNewLevelName(ContentDir(), EditorSaveDir()), ContentDir(), EditorSaveDir());

    BuildBackdrop(scene);
    auto* highlight = scene.CreateGameObject("SelectionHighlight");
    auto* outline = highlight->AddComponent<vt::LineRenderer>();
    outline->SetWidth(0.08f);
    outline->SetColor(palette::kGlow);
    outline->sortingOrder = 30;
    highlight->AddComponent<SelectionHighlight>();

    vt::Canvas* canvas = vt::CreateCanvas(scene, "EditorCanvas", 0);
    // Always the reference width: at 4:3 the canvas is taller, and the bars stay on their edges.
    canvas->matchWidthOrHeight = 0.0f;
    LevelEditor* editor = BuildEditorPanel(canvas->transform());
    UISelectObject* menu = BuildMenu(canvas->transform());
    UIEditDeletePopup* popup = BuildPopup(canvas->transform());
    UIAdjustObject* adjust = BuildAdjustPanel(canvas->transform());
    // The editor reaches the menu, the popup and the highlight directly, while the adjust panel is
    // reached through the popup. The menu and the adjust panel hold the editor's game object,
    // whereas the popup holds the component itself. A new panel needs its links added here as
    // well.
    editor->m_UISelectObject = menu;
    editor->m_UIEditDeletePopup = popup;
    editor->m_Highlight = highlight;
    menu->m_LevelEditor = editor->gameObject();
    popup->m_LevelEditor = editor;
    popup->m_UIAdjustObject = adjust;
    adjust->m_LevelEditor = editor->gameObject();
}

namespace {
// The player's progress as a play-test finds it: a designer's test win must not move the player on to a
// level the shipped table may not have, nor mark the last level reached.
struct StoredProgress {
    // One saved preference. The present flag separates a key that was never stored from one stored
    // as 0 or as empty text, and isString tells which of number and text is in use.
    struct Key {
        std::string name;
        bool isString = false;
        bool present = false;
        int number = 0;
        std::string text;
    };
    // The preferences that a play-test puts back; any further progress key that gameplay writes
    // has to be listed here too. The flag must match the type the key is stored with, because it
    // picks the string or integer calls in both Take and Restore.
    std::vector<Key> keys{{"LevelNumber"}, {"MaxLevelReached"}, {"LevelInfo", true}};

    // Absent keys are only marked as such; their values are not read.
    void Take() {
        for (Key& k : keys) {
            k.present = vt::Prefs::HasKey(k.name);
            if (k.present && k.isString) k.text = vt::Prefs::GetString(k.name);
            if (k.present && !k.isString) k.number = vt::Prefs::GetInt(k.name);
        }
    }
    // Keys that were absent are deleted rather than written as 0, so a player without progress
    // goes back to having none. If MaxLevelReached was 7 before the test and the test raised it to
    // 12, 7 is written back.
    void Restore() const {
        for (const Key& k : keys) {
            if (!k.present)
                vt::Prefs::DeleteKey(k.name);
            else if (k.isString)
                vt::Prefs::SetString(k.name, k.text);
            else
                vt::Prefs::SetInt(k.name, k.number);
        }
    }
};

// Back to the editor from a play-test: a while after the level is won or lost, or at once on the button.
// The player's progress is put back as the play-test found it when the scene ends.
class ReturnToEditor : public vt::Behaviour<ReturnToEditor> {
public:
    // Seconds between the end of the level and the return, which leaves time to see the result.
    float m_Delay = 2.5f;
    // Has to be assigned by whoever creates the component. A default snapshot marks its keys as
    // absent, so restoring it would delete the stored progress instead of putting it back.
    StoredProgress m_Progress;

    // Winning and losing lead to the same handler. Without a game manager nothing is subscribed,
    // and the button is then the only way back.
    void Start() override {
        if (GameManager* game = GameManager::pInstance.get()) {
            game->OnShowLevelComplete.Add(this, &ReturnToEditor::OnLevelOver);
            game->OnLevelFailed.Add(this, &ReturnToEditor::OnLevelOver);
        }
    }
    // Restoring here covers both ways out, the timed return and the button, since each of them
    // loads another scene. It comes before the game manager check so that it does not depend on
    // the manager still being there. The handlers are removed so that a manager that outlives this
    // object does not call into it.
    void OnDestroy() override {
        m_Progress.Restore();
        if (GameManager* game = GameManager::pInstance.get()) {
            game->OnShowLevelComplete.Remove(this, &ReturnToEditor::OnLevelOver);
            game->OnLevelFailed.Remove(this, &ReturnToEditor::OnLevelOver);
        }
    }
    void OnLevelOver() {
        Invoke("Return", m_Delay, [] { vt::SceneManager::LoadScene(kLevelEditorScene); });
    }
};
}  // namespace

// Builds the gameplay scene, swaps the edited level into its table and adds the ways back. The
// order matters: the snapshot precedes everything that writes progress, and the record must be in
// the table before StartAtLevel is given its number.
void BuildLevelEditorPlay(vt::Scene& scene) {
    StoredProgress progress;
    progress.Take();  // before the gameplay scene writes its progress list
    BuildGamePlay(scene);
    LevelData record;
    std::string error;
    LevelManager* levels = scene.FindObjectOfType<LevelManager>(true);
    EditedLevel& edited = CurrentEditedLevel();
    if (!levels || !BuildPlayableLevel(edited, record, error)) {
        vt::Log::Error("LevelEditor: the level cannot be played: " + error);
        return;
    }
    // The edited level takes its own place in the table (or the place after the last, when it is new).
    auto& table = levels->m_LevelData;
    // Works on a local copy, so a new level keeps its out-of-range index in the editor. With 40
    // levels in the table, index 4 replaces the fifth record and starts level 5, while index -1
    // appends at 40 and starts level 41. Only the level manager's table in memory is changed here.
    int index = edited.m_LevelIndex;
    if (index < 0 || index >= static_cast<int>(table.size())) {
        index = static_cast<int>(table.size());
        table.push_back(record);
    } else {
        table[static_cast<size_t>(index)] = record;
    }
    // StartAtLevel takes a number counted from 1, so the table index is raised by one.
    StartAtLevel(scene, index + 1);
    // The snapshot is handed over as soon as the component exists, so that OnDestroy has the real
    // values to write back.
    scene.CreateGameObject("ReturnToEditor")->AddComponent<ReturnToEditor>()->m_Progress = progress;

    vt::Canvas* canvas = vt::CreateCanvas(scene, "EditorPlayCanvas", 50);
    // The way back sits over the level like the HUD: the arrow keys still aim.
    canvas->gameObject()->AddComponent<UIOverLevel>();
    vt::Button* back = EditorButton(canvas->transform(), "BtnBackToEditor", "Back to editor", {200, 48}, {});
    // The button is created at the default place and then anchored to the bottom centre, 34 up
    // from the edge, so it keeps to that edge whatever the canvas height.
    RectOf(back).SetAnchors({0.5f, 0}, {0.5f, 0});
    RectOf(back).SetAnchoredPosition({0, 34});
    // Leaves at once, without the delay; unloading this scene destroys ReturnToEditor, which is
    // what puts the progress back.
    back->onClick.Add([] { vt::SceneManager::LoadScene(kLevelEditorScene); });
}

}  // namespace vantrel
