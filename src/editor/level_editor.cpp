/*
 * Runs the level editor's scene: placing, selecting, dragging and undoing objects, and the buttons
 * that save, play, open and start levels. The live objects in m_LevelObjects are the working copy.
 * LoadLevel spawns them from CurrentEditedLevel, and StoreLevel turns them and the panel's fields
 * back into it before a save or a play-test. Pointer input is handled in Update, where a press
 * ends either as a drag or as a click. A click hands over to the popup or the object picker and
 * switches this object off until it is enabled again.
 */
#include "editor/level_editor.h"

#include <algorithm>
#include <cmath>

#include "core/level_data.h"
#include "editor/edited_level.h"
#include "editor/placed_object.h"
#include "editor/selection_highlight.h"
#include "editor/ui_adjust_object.h"
#include "editor/ui_edit_delete_popup.h"
#include "editor/ui_select_object.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics2d.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_event_system.h"

namespace vantrel {
namespace {
constexpr float kDragThreshold = 10.0f;  // pixels the pointer moves before a press becomes a drag

// Accepts whole numbers from 0 to 999 and leaves out untouched otherwise, so callers can fill it
// with the value to keep. "12" gives 12; "2.5" and "1000" are refused.
bool ReadInt(const vt::Ref<vt::InputField>& field, int& out) {
    float v = 0;
    if (!field || !UIAdjustObject::ParseNumber(field->text(), v) || v != std::floor(v) || v < 0 || v > 999)
        return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

void LevelEditor::AddObject(vt::GameObject* go) {
    if (go) m_LevelObjects.emplace_back(go);
}

// Only forgets the object and drops it from the selection; destroying it is up to the caller, as
// in Undo.
void LevelEditor::RemoveObject(vt::GameObject* go) {
    std::erase_if(m_LevelObjects, [go](const vt::Ref<vt::GameObject>& r) { return r.get() == go; });
    if (mSelected.get() == go) Select(nullptr);
}

// The objects stay in m_LevelObjects after being moved under the new root, so StoreLevel still
// collects them.
void LevelEditor::CreateTemplate() {
    Prune();
    vt::GameObject* root = vt::Scene::Active()->CreateGameObject("LevelTemplate");
    for (const auto& placed : m_LevelObjects) placed->transform().SetParent(&root->transform(), true);
}

void LevelEditor::RecordPlaced(vt::GameObject* go) {
    UndoStep step;
    step.change = Change::Placed;
    step.object = go;
    mUndo.push_back(std::move(step));
}

// Call this while the object is alive and still in m_LevelObjects: the entry is read from the
// object and the index from its place in the list.
void LevelEditor::RecordDeleted(vt::GameObject* go) {
    UndoStep step;
    step.change = Change::Deleted;
    step.entry = EntryOf(*go);
    for (size_t i = 0; i < m_LevelObjects.size(); ++i)
        if (m_LevelObjects[i].get() == go) step.index = i;
    mUndo.push_back(std::move(step));
}

void LevelEditor::Undo() {
    if (mUndo.empty()) return;
    UndoStep step = std::move(mUndo.back());
    // The step leaves the stack before it is carried out, so a respawn that fails is not tried
    // again. Steps whose object is gone by now do nothing.
    mUndo.pop_back();
    switch (step.change) {
        case Change::Placed:
            if (vt::GameObject* go = step.object.get()) {
                // Taken off the list and the selection before it is destroyed, so neither keeps
                // pointing at it.
                RemoveObject(go);
                vt::Destroy(go);
            }
            break;
        case Change::Moved:
            if (vt::GameObject* go = step.object.get()) go->transform().SetPosition(step.from);
            break;
        case Change::Deleted: {
            std::string error;
            vt::GameObject* go = SpawnPlacedObject(step.entry, error);
            if (!go) {
                ShowStatus("Undo failed: " + error);
                break;
            }
            Prune();
            // The list may have shrunk since the deletion: index 5 with 3 objects left inserts at
            // 3, the end. The place matters because StoreLevel writes the entries in list order.
            const size_t at = std::min(step.index, m_LevelObjects.size());
            m_LevelObjects.insert(m_LevelObjects.begin() + static_cast<std::ptrdiff_t>(at), go);
            Select(go);
            break;
        }
    }
}

void LevelEditor::Select(vt::GameObject* go) {
    mSelected = go;
    if (m_Highlight)
        if (auto* h = m_Highlight->GetComponent<SelectionHighlight>()) h->m_Target = go;
}

bool LevelEditor::snapToGrid() const { return m_ToggleGrid && m_ToggleGrid->isOn(); }

void LevelEditor::ShowStatus(const std::string& text) {
    if (m_TxtStatus) m_TxtStatus->text = text;
    vt::Log::Info("LevelEditor: " + text);
}

// An object queued for destruction can still be reached through its reference for a while, so a
// null test alone would let StoreLevel save something just deleted.
void LevelEditor::Prune() {
    std::erase_if(m_LevelObjects,
                  [](const vt::Ref<vt::GameObject>& r) { return !r || r->IsDestroyQueued(); });
}

void LevelEditor::ClearPlaced() {
    Prune();
    for (const auto& placed : m_LevelObjects) vt::Destroy(placed.get());
    m_LevelObjects.clear();
    // The steps refer to objects and positions of the level being cleared and would act on the
    // next one.
    mUndo.clear();
    Select(nullptr);
}

void LevelEditor::LoadLevel() {
    EditedLevel& level = CurrentEditedLevel();
    std::string error;
    const std::vector<vt::GameObject*> spawned = SpawnPlacedObjects(level.m_Entries, error);
    if (spawned.size() != level.m_Entries.size()) {
        // Nothing is shown rather than part of the level, so a save cannot drop what failed.
        ShowStatus("The level's objects could not be placed: " + error);
        // From here StoreLevel leaves the level alone. The flag is cleared only by opening another
        // level or starting a new one, and OnClickOpen must do that before it calls LoadLevel.
        mLoadFailed = true;
    }
    for (vt::GameObject* go : spawned) AddObject(go);
    FillRecordPanel();
}

void LevelEditor::FillRecordPanel() {
    const EditedLevel& level = CurrentEditedLevel();
    if (m_TxtFileName) {
        // Filling a field without notifying keeps the panel's own update from passing for an edit
        // by the designer.
        m_TxtFileName->SetTextWithoutNotify(level.m_FileName);
        // A level of the table keeps its file; only a new one is named.
        m_TxtFileName->SetInteractable(level.m_LevelIndex < 0);
    }
    const std::vector<int> stars = level.StarArrows();
    if (m_TxtArrows) m_TxtArrows->SetTextWithoutNotify(std::to_string(level.Arrows()));
    if (m_TxtStars3) m_TxtStars3->SetTextWithoutNotify(std::to_string(stars[0]));
    if (m_TxtStars2) m_TxtStars2->SetTextWithoutNotify(std::to_string(stars[1]));
    if (m_TxtStars1) m_TxtStars1->SetTextWithoutNotify(std::to_string(stars[2]));
    if (m_TxtMessage) m_TxtMessage->SetTextWithoutNotify(level.Message());
}

void LevelEditor::StoreLevel() {
    Prune();
    EditedLevel& level = CurrentEditedLevel();
    if (mLoadFailed) return;  // the level's own entries stay as they were read
    level.m_Entries.clear();
    for (const auto& placed : m_LevelObjects) level.m_Entries.push_back(EntryOf(*placed));
    if (m_TxtFileName && level.m_LevelIndex < 0) level.m_FileName = m_TxtFileName->text();
    int arrows = 0;
    if (ReadInt(m_TxtArrows, arrows)) level.SetArrows(arrows);
    // Starts from the stored thresholds, so a field that cannot be read keeps its own: stored {1,
    // 2, 3} with "1", "2.5" and "5" typed gives {1, 2, 5}.
    std::vector<int> stars = level.StarArrows();
    ReadInt(m_TxtStars3, stars[0]), ReadInt(m_TxtStars2, stars[1]), ReadInt(m_TxtStars1, stars[2]);
    level.SetStarArrows(stars);
    if (m_TxtMessage) level.SetMessage(m_TxtMessage->text());
}

void LevelEditor::OnClickSave() {
    StoreLevel();
    EditedLevel& level = CurrentEditedLevel();
    std::string error;
    if (!SaveEditedLevel(level, error)) {
        ShowStatus("Not saved: " + error);
        return;
    }
    // A first save has just given the level its index, so the refill also locks the file name.
    FillRecordPanel();
    ShowStatus("Saved level " + std::to_string(level.m_LevelIndex + 1) + " as templates/levels/" +
               level.m_FileName + ".json in " + level.m_SaveDir.string());
}

void LevelEditor::OnClickPlay() {
    StoreLevel();
    LevelData check;
    std::string error;
    // The record is dropped here; the build runs so that a level that cannot load shows its error
    // while the editor is still open.
    if (!BuildPlayableLevel(CurrentEditedLevel(), check, error)) {
        ShowStatus("Cannot play: " + error);
        return;
    }
    if (!m_PlayScene.empty()) vt::SceneManager::LoadScene(m_PlayScene);
}

void LevelEditor::OnClickOpen() {
    EditedLevel& current = CurrentEditedLevel();
    float number = 0;
    if (!m_TxtOpenLevel || !UIAdjustObject::ParseNumber(m_TxtOpenLevel->text(), number) || number < 1 ||
        number != std::floor(number)) {
        ShowStatus("Type the number of the level to open");
        return;
    }
    EditedLevel opened;
    std::string error;
    // The designer counts from 1 and the table from 0: typing 21 opens index 20. Reading into a
    // separate level keeps the current one and its objects in place when this fails.
    if (!OpenEditedLevel(static_cast<int>(number) - 1, current.m_ContentDir, current.m_SaveDir, opened,
                         error)) {
        ShowStatus("Not opened: " + error);
        return;
    }
    ClearPlaced();
    current = std::move(opened);
    mLoadFailed = false;
    LoadLevel();
    ShowStatus("Opened level " + std::to_string(current.m_LevelIndex + 1) + " (" + current.m_FileName + ")");
}

void LevelEditor::OnClickNew() {
    EditedLevel& current = CurrentEditedLevel();
    // Built before current is replaced, since the folders and the next free name come from it.
    EditedLevel fresh = NewEditedLevel(NextNewLevelName(current.m_ContentDir, current.m_SaveDir),
                                       current.m_ContentDir, current.m_SaveDir);
    ClearPlaced();
    current = std::move(fresh);
    mLoadFailed = false;
    FillRecordPanel();
    ShowStatus("A new level: " + current.m_FileName);
}

vt::Vector3 LevelEditor::PointerWorld() const {
    const vt::Camera* cam = vt::Camera::main();
    if (!cam) return {};
    const vt::Vector3 mouse = vt::Input::mousePosition();
    // The third value is the distance from the camera to the z = 0 plane where objects lie: a
    // camera at z = -10 gives 10. This holds for a camera looking along +z.
    vt::Vector3 p = cam->ScreenToWorldPoint({mouse.x, mouse.y, -cam->transform().position().z});
    p.z = 0;
    return p;
}

void LevelEditor::Start() {
    mStarted = true;
    LoadLevel();
}

void LevelEditor::OnEnable() {
    // The first enable comes before Start, when LoadLevel has not run. Later ones follow a popup
    // or the picker, during which objects may have been destroyed.
    if (mStarted) Prune();
}

void LevelEditor::Update() {
    Prune();
    if (m_BtnCreateTemplate) m_BtnCreateTemplate->SetInteractable(!m_LevelObjects.empty());
    if (m_BtnUndo) m_BtnUndo->SetInteractable(CanUndo());

    const vt::Vector3 mouse = vt::Input::mousePosition();
    auto placedUnder = [](vt::Vector3 world) -> vt::GameObject* {
        // Without the sync, an object moved this frame would still be hit at its old place.
        vt::Physics2D::SyncTransforms();
        vt::Collider2D* c = vt::Physics2D::OverlapPoint({world.x, world.y});
        if (!c) return nullptr;
        vt::GameObject* placed = PlacedRootOf(c->gameObject());
        return placed ? placed : c->gameObject();
    };

    // A press on a placed object may become a drag that moves it.
    if (vt::Input::GetMouseButtonDown(0) && !vt::UIEventSystem::IsPointerOverUI()) {
        const vt::Vector3 p = PointerWorld();
        vt::GameObject* go = placedUnder(p);
        // Only objects with a PlacedObject can be dragged; a click can still select whatever else
        // has a 2D collider.
        mPressed = go && go->GetComponent<PlacedObject>() ? go : nullptr;
        mDragging = false;
        if (mPressed) {
            mPressFrom = go->transform().position();
            // Keeps the grabbed point under the pointer. An object at (2, 3) pressed at (2.2, 3.1)
            // gets the offset (-0.2, -0.1), so it does not jump when the drag begins.
            mPressOffset = {mPressFrom.x - p.x, mPressFrom.y - p.y, 0};
            mPressScreen = {mouse.x, mouse.y};
        }
    }
    if (vt::GameObject* go = mPressed.get(); go && vt::Input::GetMouseButton(0)) {
        // Measured in screen pixels, so zoom does not change how far the hand must move. Exactly
        // 10 pixels is still a click.
        if (!mDragging && (vt::Vector2{mouse.x, mouse.y} - mPressScreen).Magnitude() > kDragThreshold) {
            mDragging = true;
            UndoStep step;
            step.change = Change::Moved;
            step.object = go;
            step.from = mPressFrom;
            // Recorded once, as the drag begins and with the position at the press, so one undo
            // takes back the whole move.
            mUndo.push_back(std::move(step));
            Select(go);
        }
        if (mDragging) {
            const vt::Vector3 p = PointerWorld();
            float x = p.x + mPressOffset.x, y = p.y + mPressOffset.y;
            // With a grid of 0.5, x = 1.3 becomes round(2.6) * 0.5 = 1.5. The size test also
            // prevents a division by zero.
            if (snapToGrid() && m_GridSize > 0) {
                x = std::round(x / m_GridSize) * m_GridSize;
                y = std::round(y / m_GridSize) * m_GridSize;
            }
            go->transform().SetPosition({x, y, mPressFrom.z});
        }
    }

    if (!vt::Input::GetMouseButtonUp(0)) return;
    // Remembered before the state is cleared, because the release that ends a drag must not also
    // open the popup. Clearing comes before the UI test, so a release over the UI ends the drag
    // too.
    const bool dragged = mDragging;
    mDragging = false;
    mPressed = nullptr;
    if (dragged || vt::UIEventSystem::IsPointerOverUI()) return;

    const vt::Vector3 p = PointerWorld();
    if (vt::GameObject* go = placedUnder(p)) {
        Select(go);
        if (m_UIEditDeletePopup) {
            // The popup gets its object before it is activated, so it is already set when the
            // popup comes on. This object goes off last, which stops Update from taking clicks
            // meant for the popup.
            m_UIEditDeletePopup->pSelectedObject(go);
            m_UIEditDeletePopup->gameObject()->SetActive(true);
            gameObject()->SetActive(false);
        }
        return;
    }
    const vt::Camera* cam = vt::Camera::main();
    vt::RaycastHit hit;
    // Reached only when no 2D collider is under the pointer. The scene object must be named
    // exactly "Background" and have a 3D collider, or a click on empty space places nothing.
    if (cam && vt::Physics::Raycast(cam->ScreenPointToRay(mouse), vt::Physics::kInfinity, &hit) &&
        hit.collider && hit.collider->gameObject()->name == "Background" && m_UISelectObject) {
        m_UISelectObject->pPlacementPosition = hit.point;
        m_UISelectObject->gameObject()->SetActive(true);
        gameObject()->SetActive(false);
    }
}

void LevelEditor::LateUpdate() {
    // Brings the highlight back in line when its target or the selection was changed without going
    // through Select.
    if (m_Highlight)
        if (auto* h = m_Highlight->GetComponent<SelectionHighlight>();
            h && h->m_Target.get() != mSelected.get())
            h->m_Target = mSelected.get();
}

}  // namespace vantrel
