// The art of the menus and the start scene: the menu backdrop, the sound-off and exit glyphs and the
// loading ring. Drawn by code, registered once.
#pragma once

namespace vantrel {

void RegisterMenuArt();

}  // namespace vantrel
