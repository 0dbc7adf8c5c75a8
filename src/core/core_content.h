// The gameplay-control components that content files may name (the level timer), with their settings.
#pragma once

namespace vantrel {

void RegisterCoreComponents();

}  // namespace vantrel
