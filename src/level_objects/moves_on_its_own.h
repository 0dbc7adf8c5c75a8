// Whether a level object moves by itself (it or one of its parents carries a mover), so that an arrow
// stuck in it must ride along as its child.
#pragma once

namespace vt {
class GameObject;
}

namespace vantrel {

bool MovesOnItsOwn(const vt::GameObject& object);

}  // namespace vantrel
