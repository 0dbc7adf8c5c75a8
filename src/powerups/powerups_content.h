// The pick-up components that content files may name, with their settings, and their art.
#pragma once

namespace vantrel {

void RegisterPowerupComponents();

}  // namespace vantrel
