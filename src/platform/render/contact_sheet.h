// A contact sheet: many pictures shrunk into one grid, for looking at a whole run's screenshots at once.
#pragma once

#include <vector>

#include "platform/render/sprite.h"

namespace vt {

// The pictures in reading order, each scaled to thumbWidth pixels wide (keeping its shape, averaging the
// pixels it covers) in a grid of `columns`, on a dark ground with a gap between them. Empty pictures keep
// their cell empty; no pictures give an empty texture.
Texture ContactSheet(const std::vector<Texture>& pictures, int columns, int thumbWidth);

}  // namespace vt
