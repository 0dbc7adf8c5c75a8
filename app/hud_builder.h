// Builds the gameplay HUD under the game canvas.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class UIGamePlay;

UIGamePlay* BuildHud(vt::Transform& canvas);

}  // namespace vantrel
