// The first level-complete screen; the game shows the second one (UILevelCompleteV2) instead.
#pragma once

#include "ui/ui_screen.h"

namespace vantrel {

class UILevelComplete : public vt::Behaviour<UILevelComplete, UIScreen> {};

}  // namespace vantrel
