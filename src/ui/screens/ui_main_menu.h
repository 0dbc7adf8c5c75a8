// The main menu, shown before play and when the player leaves a level.
#pragma once

#include "ui/ui_base.h"

namespace vantrel {

class UIMainMenu : public vt::Behaviour<UIMainMenu, UIBase> {};

}  // namespace vantrel
