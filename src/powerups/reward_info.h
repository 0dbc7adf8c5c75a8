// One power-up of the catalogue, as the store, the reward dialog and the HUD show it, and the record a
// HUD power-up button carries.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/object.h"
#include "platform/render/sprite.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class UIButton;

struct RewardInfo {
    std::string _PowerupName;  // also the preference key of its count
    vt::SpritePtr _PowerUpIcon;
    vt::Ref<UIButton> _BtnPowerUp;  // the HUD button showing its count; none for store-only entries
    bool _IsCurrency = false;       // stands for coins, not a counted power-up
    int32_t _CoinsValue = 0;        // price in the power-up store
    std::string _TutorialName;      // the tutorial that introduces it; decides the label at a count of 0
    vt::Ref<vt::GameObject> _ObjectTemplate;  // what using it spawns (the hammer) or loads (the arrow)
};

// The data of a HUD power-up button, rebuilt from the stored count at every level start.
struct PowerUpUIButtonInfo {
    std::string _PowerUpName;
    int32_t _Quantity = 0;  // lowered on each use, refreshed on each store purchase
    int32_t _CoinsValue = 0;
    vt::Ref<vt::GameObject> _ObjectTemplate;

    PowerUpUIButtonInfo() = default;
    PowerUpUIButtonInfo(std::string powerUpName, int32_t quantity, int32_t coinsValue,
                        vt::Ref<vt::GameObject> objectTemplate)
        : _PowerUpName(std::move(powerUpName)),
          _Quantity(quantity),
          _CoinsValue(coinsValue),
          _ObjectTemplate(std::move(objectTemplate)) {}
};

}  // namespace vantrel
