// The level object components (targets, movers) that content files may name, with their settings.
#pragma once

namespace vantrel {

void RegisterLevelObjectComponents();

}  // namespace vantrel
