// The idle level editor: a tap on a placed object opens the edit/delete popup, a tap on the background
// opens the object menu, a drag moves a placed object (snapped to a grid unless switched off). It keeps
// the placed objects, the designer's toolbar (undo, grid, group, play, save, open) and the level record
// panel, and the way changes are undone.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/json.h"
#include "platform/math.h"
#include "platform/object.h"

namespace vt {
class Button;
class GameObject;
class InputField;
class Text;
class Toggle;
}  // namespace vt

namespace vantrel {

class UIEditDeletePopup;
class UISelectObject;

class LevelEditor : public vt::Behaviour<LevelEditor> {
public:
    vt::Ref<UISelectObject> m_UISelectObject;
    vt::Ref<UIEditDeletePopup> m_UIEditDeletePopup;
    vt::Ref<vt::Button> m_BtnCreateTemplate;
    std::vector<vt::Ref<vt::GameObject>> m_LevelObjects;

    // The designer's toolbar and the level record panel.
    vt::Ref<vt::Button> m_BtnUndo;
    vt::Ref<vt::Toggle> m_ToggleGrid;
    vt::Ref<vt::InputField> m_TxtFileName;
    vt::Ref<vt::InputField> m_TxtArrows;
    vt::Ref<vt::InputField> m_TxtStars3;
    vt::Ref<vt::InputField> m_TxtStars2;
    vt::Ref<vt::InputField> m_TxtStars1;
    vt::Ref<vt::InputField> m_TxtMessage;
    vt::Ref<vt::InputField> m_TxtOpenLevel;
    vt::Ref<vt::Text> m_TxtStatus;
    // The outline shown on the selected object.
    vt::Ref<vt::GameObject> m_Highlight;
    float m_GridSize = 0.5f;
    // The scene the play-test runs in; it comes back to this editor's scene.
    std::string m_PlayScene;

    void AddObject(vt::GameObject* go);
    void RemoveObject(vt::GameObject* go);
    // Groups every placed object, in list order, under one new object; the list keeps its entries.
    void CreateTemplate();

    // Undo records, the last change first to go.
    void RecordPlaced(vt::GameObject* go);
    void RecordDeleted(vt::GameObject* go);
    void Undo();
    bool CanUndo() const { return !mUndo.empty(); }

    void Select(vt::GameObject* go);
    vt::GameObject* selected() const { return mSelected.get(); }
    bool snapToGrid() const;

    // The level being edited: the placed objects written into it, the record panel read into it.
    void StoreLevel();
    void OnClickSave();
    void OnClickPlay();
    void OnClickOpen();
    void OnClickNew();
    // The status line: what the last save, open or play said.
    void ShowStatus(const std::string& text);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    enum class Change { Placed, Moved, Deleted };
    struct UndoStep {
        Change change = Change::Placed;
        vt::Ref<vt::GameObject> object;
        vt::Vector3 from;
        vt::OrderedJson entry;
        size_t index = 0;
    };

    void LoadLevel();
    void FillRecordPanel();
    void ClearPlaced();
    void Prune();
    vt::Vector3 PointerWorld() const;

    std::vector<UndoStep> mUndo;
    vt::Ref<vt::GameObject> mSelected;
    vt::Ref<vt::GameObject> mPressed;
    vt::Vector3 mPressOffset;
    vt::Vector3 mPressFrom;
    vt::Vector2 mPressScreen;
    bool mDragging = false;
    bool mStarted = false;
    bool mLoadFailed = false;  // the level's objects did not spawn: nothing of it is written back
};

}  // namespace vantrel
