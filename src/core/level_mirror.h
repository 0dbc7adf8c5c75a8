// Left-handed play: the setting, and the horizontal mirror of a spawned level and of the bow.
#pragma once

namespace vt {
class GameObject;
}

namespace vantrel {

class BowArrowController;

struct LeftHanded {
    // 1 plays every level mirrored, the bow on the right; any other stored value reads as off.
    static constexpr const char* kKey = "LeftHanded";
    static bool IsOn();
    static void Set(bool on);
};

// Mirrors a freshly spawned level object (before its first frame) about the vertical line x = 0: every
// object's place and turn, collider shapes, lines, particle directions, sprites (but for those with
// writing on them) and the settings of the things that move by themselves.
void MirrorLevel(vt::GameObject& level);

// Turns the bow to face left, its art flipped over so that it reads as the mirror image, not upside down.
void MirrorBow(BowArrowController& bow);

}  // namespace vantrel
