// What a surface is drawn with: a texture (none: plain colour) and a tint.
#pragma once

#include "platform/math.h"
#include "platform/render/sprite.h"

namespace vt {

struct Material {
    TexturePtr texture;
    Color tint = Color::white();
};

}  // namespace vt
