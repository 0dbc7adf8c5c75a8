// The SDL_Renderer back end: uploads textures when first used (and again when their pixels change),
// draws each batch of the frame with one SDL_RenderGeometry call, and reads the frame back for
// screenshots.
#pragma once

#include <memory>

#include "platform/render/render_backend.h"

struct SDL_Renderer;

namespace vt {

// Wraps a renderer owned elsewhere (the window); makes Screen follow its output size.
std::unique_ptr<RenderBackend> MakeSdlRenderBackend(SDL_Renderer* renderer);

}  // namespace vt
