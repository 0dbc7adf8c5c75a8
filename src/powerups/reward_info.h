// One power-up of the catalogue, as the store, the reward dialog and the reward bar show it.
#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace vantrel {

struct RewardInfo {
    std::string _Name;
    vt::SpritePtr _Icon;
    int _Count = 1;
};

}  // namespace vantrel
