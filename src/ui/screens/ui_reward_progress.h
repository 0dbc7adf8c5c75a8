// The reward-progress screen: the bar that a rewarded video fills towards a free power-up.
#pragma once

#include "ui/ui_base.h"

namespace vantrel {

class UIRewardProgress : public vt::Behaviour<UIRewardProgress, UIBase> {};

}  // namespace vantrel
