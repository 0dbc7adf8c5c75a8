// The score panel: score, high score and a leaderboard button; hidden whenever a level is left.
#pragma once

#include "ui/ui_screen.h"

namespace vantrel {

class UIScoreBoard : public vt::Behaviour<UIScoreBoard, UIScreen> {};

}  // namespace vantrel
