#include "powerups/reward_manager.h"

#include "platform/time.h"

namespace vantrel {

RewardInfo RewardManager::GetRandomPowerUpInfo() const {
    if (m_PowerUps.empty()) return {};
    return m_PowerUps[static_cast<size_t>(vt::Random::Range(0, static_cast<int>(m_PowerUps.size())))];
}

}  // namespace vantrel
