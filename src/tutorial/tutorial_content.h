#pragma once

namespace vantrel {

// Registers the tutorial components by name for content.
void RegisterTutorialComponents();

}  // namespace vantrel
