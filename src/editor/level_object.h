// One entry of the editor's object menu: what it places, how the menu shows it and at what depth.
#pragma once

#include <string>

#include "platform/object.h"
#include "platform/render/sprite.h"

namespace vt {
class GameObject;
}

namespace vantrel {

struct LevelObject {
    std::string m_Name;                        // the menu's label
    vt::Ref<vt::GameObject> m_ObjectTemplate;  // what is placed; its name also names the entry
    vt::SpritePtr m_Icon;
    float m_ZPos = -1.0f;  // depth to place at; -1: the depth of the tapped background point
};

}  // namespace vantrel
