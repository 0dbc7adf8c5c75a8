/*
 * Moves images between Texture pixels and PNG files by way of SDL surfaces. Both directions use
 * 32-bit pixels with red in the lowest byte, the layout Bitmap::CopyTo writes.
 */
#include "platform/render/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log.h"

namespace vt {

bool SavePng(const Texture& image, const std::string& path) {
    image.EnsurePainted();
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * image.height) {
        Log::Error("Cannot write " + path + ": the image is empty");
        return false;
    }
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        Log::Error("Cannot write " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write " + path + ": " + IMG_GetError());
    // Frees only the surface; the pixels still belong to the image.
    SDL_FreeSurface(s);
    return ok;
}

bool LoadPng(const std::string& path, Texture& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Cannot read " + path + ": " + IMG_GetError());
        return false;
    }
    // IMG_Load returns whatever format the file had, so it is converted first. Until this
    // succeeds, out is left unchanged.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        Log::Error("Cannot read " + path + ": " + SDL_GetError());
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    // Copied row by row because a surface's pitch can be larger than width * 4.
    for (int y = 0; y < s->h; ++y)
        SDL_memcpy(out.pixels.data() + static_cast<size_t>(y) * s->w,
                   static_cast<const uint8_t*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
    ++out.version;
    SDL_FreeSurface(s);
    return true;
}

}  // namespace vt
