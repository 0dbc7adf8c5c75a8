// The level-complete screen with the progress towards the next bow skin.
#pragma once

#include "ui/ui_base.h"

namespace vantrel {

class UILevelCompleteV2 : public vt::Behaviour<UILevelCompleteV2, UIBase> {};

}  // namespace vantrel
