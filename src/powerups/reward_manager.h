// The power-up catalogue and its counts; draws the reward of a full reward bar.
#pragma once

#include "platform/component.h"

namespace vantrel {

class RewardManager : public vt::Behaviour<RewardManager> {};

}  // namespace vantrel
