// Registers the power-up components that content names (the hammer and the pick-ups), and their art.
#pragma once

namespace vantrel {

void RegisterPowerUpComponents();

}  // namespace vantrel
