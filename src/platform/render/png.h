// Writing and reading RGBA images as PNG files (screenshots, and tests that look at them).
#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace vt {

// Writes the image; on failure logs why and returns false.
bool SavePng(const Texture& image, const std::string& path);
// Reads a PNG into RGBA pixels; false (and a logged error) when it cannot.
bool LoadPng(const std::string& path, Texture& out);

}  // namespace vt
