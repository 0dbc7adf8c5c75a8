// The level selection screen: every level of the table, to play again.
#pragma once

#include "ui/ui_base.h"

namespace vantrel {

class UILevelSelection : public vt::Behaviour<UILevelSelection, UIBase> {};

}  // namespace vantrel
