#pragma once

namespace vantrel {

// Registers the scripted hints (the divert and bow-spot lessons) by name for content.
void RegisterScriptedTutorialComponents();

}  // namespace vantrel
