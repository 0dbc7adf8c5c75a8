// The effect components that content files may name, with their settings.
#pragma once

namespace vantrel {

void RegisterEffectsComponents();

}  // namespace vantrel
