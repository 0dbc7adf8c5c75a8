// The editor's object menu: one entry per placeable object; picking one places it where the background
// was tapped.
#pragma once

#include <vector>

#include "editor/level_object.h"
#include "platform/component.h"
#include "platform/math.h"

namespace vt {
class GameObject;
class Transform;
}  // namespace vt

namespace vantrel {

class UISelectObject : public vt::Behaviour<UISelectObject> {
public:
    vt::Ref<vt::GameObject> m_LevelEditor;
    std::vector<LevelObject> m_ListOfLevelObjects;
    vt::Ref<vt::GameObject> m_Template;   // one menu entry: an image and a text label, under a button
    vt::Ref<vt::GameObject> m_Container;  // the entries are spawned under its transform
    vt::Vector3 pPlacementPosition;
    // The entries' grid in the container: columns and the distance between entry centres.
    int m_Columns = 6;
    vt::Vector2 m_Cell{160, 120};

    void OnEnable() override;
    void OnIconSelect(vt::GameObject* go);
    void OnClickClose();
};

}  // namespace vantrel
