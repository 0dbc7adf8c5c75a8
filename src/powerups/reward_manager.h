// The power-up catalogue and its counts; draws the reward of a full reward bar.
#pragma once

#include <vector>

#include "platform/component.h"
#include "powerups/reward_info.h"

namespace vantrel {

class RewardManager : public vt::Behaviour<RewardManager> {
public:
    std::vector<RewardInfo> m_PowerUps;

    // A power-up of the catalogue chosen uniformly (an empty entry when the catalogue is empty).
    RewardInfo GetRandomPowerUpInfo() const;
};

}  // namespace vantrel
