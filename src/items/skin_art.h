// Art for the bow skins painted by code: each skin's bow ("Bow_<Look>", the starting bow keeps "Bow"),
// its menu icon ("BowIcon_<Look>"), and the marks the skin screens use ("Lock", "Check", "VideoMark",
// "PreviewMark", "SkinRays", "SelectFrame").
#pragma once

namespace vantrel {

// Adds the sprites to the sprite set (once); content names them, so call it before loading templates.
void RegisterSkinArt();

}  // namespace vantrel
