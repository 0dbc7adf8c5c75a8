// The settings screen reached from the game-over and level-complete screens.
#pragma once

#include "ui/ui_screen.h"

namespace vantrel {

class UIOptionsV2 : public vt::Behaviour<UIOptionsV2, UIScreen> {};

}  // namespace vantrel
