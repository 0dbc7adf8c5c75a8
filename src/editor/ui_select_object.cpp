/*
 * Fills the object menu each time it is enabled and places the picked object in the level.
 * OnEnable clones the entry template once per usable record and names each clone after the
 * record's object template; OnIconSelect uses that name to find the record again. It then spawns a
 * still copy under a free name, moves it to pPlacementPosition, closes the menu and hands the copy
 * to the editor.
 */
#include "editor/ui_select_object.h"

#include <algorithm>
#include <set>

#include "editor/level_editor.h"
#include "editor/placed_object.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace vantrel {

void UISelectObject::OnEnable() {
    vt::Transform* container = m_Container ? &m_Container->transform() : nullptr;
    vt::GameObject* entryTemplate = m_Template.get();
    if (!container || !entryTemplate) return;
    // Counting down keeps the remaining indices valid even if a child leaves the container at
    // once.
    for (int i = container->childCount() - 1; i >= 0; --i) vt::Destroy(container->GetChild(i)->gameObject());
    const int columns = std::max(1, m_Columns);
    // Rounds up: 13 records in 6 columns give (13 + 5) / 6 = 3 rows.
    const int rows = (static_cast<int>(m_ListOfLevelObjects.size()) + columns - 1) / columns;
    for (size_t i = 0; i < m_ListOfLevelObjects.size(); ++i) {
        const LevelObject& record = m_ListOfLevelObjects[i];
        // A skipped record still uses up its index, so its cell stays empty.
        if (!record.m_ObjectTemplate) continue;
        vt::GameObject* entry = vt::Scene::Active()->Instantiate(*entryTemplate, container);
        entry->name = record.m_ObjectTemplate->name;
        entry->SetActive(true);
        if (auto* image = entry->GetComponentInChildren<vt::Image>(true)) image->sprite = record.m_Icon;
        if (auto* label = entry->GetComponentInChildren<vt::Text>(true)) label->text = record.m_Name;
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        // Centres the grid on the container: with 6 columns 160 apart, column 0 sits at -400 and
        // column 5 at 400. Row 0 is the top one.
        if (auto* rect = entry->GetComponent<vt::RectTransform>())
            rect->SetAnchoredPosition(
                {(static_cast<float>(col) - static_cast<float>(columns - 1) * 0.5f) * m_Cell.x,
                 (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * m_Cell.y});
        if (auto* button = entry->GetComponent<vt::Button>()) {
            // The callback holds a Ref, not a raw pointer, so it can tell when the entry is gone.
            vt::Ref<vt::GameObject> ref = entry;
            button->onClick.Add([this, ref] {
                if (ref) OnIconSelect(ref.get());
            });
        }
    }
}

void UISelectObject::OnIconSelect(vt::GameObject* go) {
    if (!go) return;
    const LevelObject* record = nullptr;
    // The first record with the name wins, so two records sharing a template name both place the
    // first one's object.
    for (const LevelObject& r : m_ListOfLevelObjects)
        if (r.m_ObjectTemplate && r.m_ObjectTemplate->name == go->name) {
            record = &r;
            break;
        }
    if (!record) return;
    LevelEditor* editor = m_LevelEditor ? m_LevelEditor->GetComponent<LevelEditor>() : nullptr;
    // A name no placed object has yet: the template's, numbered.
    std::set<std::string> taken;
    if (editor)
        for (const auto& placed : editor->m_LevelObjects)
            if (placed) taken.insert(placed->name);
    const std::string base = record->m_ObjectTemplate->name;
    std::string name = base + "_1";
    // With Block_1 and Block_3 in the level the next name is Block_2: gaps are filled.
    for (int n = 2; taken.count(name); ++n) name = base + "_" + std::to_string(n);

    std::string error;
    vt::GameObject* copy = SpawnPlacedObject({{"template", base}, {"name", name}}, error);
    if (!copy) vt::Log::Error("LevelEditor: " + base + " could not be placed: " + error);
    if (copy) {
        // Moved only after spawning, so EntryOf sees a position different from the recorded one
        // and writes it out.
        const float z = record->m_ZPos == -1.0f ? pPlacementPosition.z : record->m_ZPos;
        copy->transform().SetPositionAndRotation({pPlacementPosition.x, pPlacementPosition.y, z},
                                                 vt::Quaternion::identity());
    }
    // Also runs when the spawn failed; otherwise the editor is active again before it receives the
    // copy.
    OnClickClose();
    if (editor && copy) {
        editor->AddObject(copy);
        editor->RecordPlaced(copy);
        editor->Select(copy);
    }
}

void UISelectObject::OnClickClose() {
    gameObject()->SetActive(false);
    if (m_LevelEditor) m_LevelEditor->SetActive(true);
}

}  // namespace vantrel
