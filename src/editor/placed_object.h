// A level object placed in the editor: the content entry it was spawned from, and the placement it had
// then, so saving rewrites only what the designer changed.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/json.h"
#include "platform/math.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class PlacedObject : public vt::Behaviour<PlacedObject> {
public:
    vt::OrderedJson m_Entry;  // {"template": "Block", "name": ..., "position": ..., "overrides": ...}
    vt::Vector3 m_SpawnPosition;
    vt::Vector3 m_SpawnEuler;
    vt::Vector3 m_SpawnScale{1, 1, 1};
    std::string m_SpawnName;
};

// Spawns a content entry (an instance of a template, or a plain object) into the scene, still: its own
// behaviours are switched off so nothing moves or plays while it is edited, and one without a 2D collider
// gets one to be picked by. Null with the reason in error when the entry does not load.
vt::GameObject* SpawnPlacedObject(const vt::OrderedJson& entry, std::string& error);
// Entries spawned together, as one level builds them, so references between them hold; in entry order.
// Empty with the reason in error when they do not load.
std::vector<vt::GameObject*> SpawnPlacedObjects(const std::vector<vt::OrderedJson>& entries,
                                                std::string& error);

// The entry of a placed object as saved: its original entry with its name, position, rotation and scale
// written back where they changed.
vt::OrderedJson EntryOf(const vt::GameObject& placed);

// The placed object a part belongs to (itself or the nearest parent carrying a PlacedObject), or null.
vt::GameObject* PlacedRootOf(vt::GameObject* part);

}  // namespace vantrel
