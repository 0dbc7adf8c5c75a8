// The main menu, shown before play and when the player leaves a level.
#pragma once

#include "ui/ui_screen.h"

namespace vantrel {

class UIMainMenu : public vt::Behaviour<UIMainMenu, UIScreen> {};

}  // namespace vantrel
