// The level selection screen: the paged level list with its page buttons, back and store.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class UILevelSelection;

// Builds the screen under the canvas for a table of levelCount levels.
UILevelSelection* BuildLevelSelection(vt::Transform& canvas, int levelCount);

}  // namespace vantrel
