/*
 * Passes the selected object on to the adjustment panel, or deletes it through the editor, and
 * brings the editor back after a delete or a close.
 */
#include "editor/ui_edit_delete_popup.h"

#include "editor/level_editor.h"
#include "editor/ui_adjust_object.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace vantrel {

void UIEditDeletePopup::OnClickEdit() {
    gameObject()->SetActive(false);
    if (!m_UIAdjustObject) return;
    // Set before activation, since the panel's OnEnable reads the object to fill its fields.
    m_UIAdjustObject->pEditedObject(pSelectedObject());
    m_UIAdjustObject->gameObject()->SetActive(true);
}

void UIEditDeletePopup::OnClickDelete() {
    if (vt::GameObject* go = pSelectedObject()) {
        if (m_LevelEditor) {
            // Recorded and removed from the list while the object still exists.
            m_LevelEditor->RecordDeleted(go);
            m_LevelEditor->RemoveObject(go);
        }
        vt::Destroy(go);
        mSelectedObject = nullptr;
    }
    if (m_LevelEditor) m_LevelEditor->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

void UIEditDeletePopup::OnClickClose() {
    gameObject()->SetActive(false);
    if (m_LevelEditor) m_LevelEditor->gameObject()->SetActive(true);
}

}  // namespace vantrel
