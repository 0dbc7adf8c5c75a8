// Marks the buttons that sit over the running level (the HUD): the keyboard reaches them with Tab only
// and leaves the arrow keys and Space to the bow, so a player can aim and still pause.
#pragma once

#include "platform/component.h"

namespace vantrel {

class UIOverLevel : public vt::Behaviour<UIOverLevel> {};

}  // namespace vantrel
