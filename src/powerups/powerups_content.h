// Registers the power-up components that content names, and their art.
#pragma once

namespace vantrel {

void RegisterPowerUpComponents();

}  // namespace vantrel
