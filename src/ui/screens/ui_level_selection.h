// The level selection screen: every level of the table, to play again.
#pragma once

#include "ui/ui_screen.h"

namespace vantrel {

class UILevelSelection : public vt::Behaviour<UILevelSelection, UIScreen> {};

}  // namespace vantrel
