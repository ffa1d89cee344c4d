/*
 * Rasterises SVG text through SDL_image, repacks the surface as RGBA bytes without row padding and
 * multiplies the colours by alpha.
 */
#include "platform/render/UiIcons.h"

#include "platform/core/Log.h"

#include <SDL_image.h>

Bitmap RasteriseIcon(std::string_view svg, Vec2i limit, std::string_view name) {
    SDL_RWops* text = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* surface = text ? IMG_LoadSizedSVG_RW(text, limit.x, limit.y) : nullptr;
    // The loader leaves the stream open, so it is closed here whether or not there is a surface.
    if (text) SDL_RWclose(text);
    if (!surface) {
        Log::Error("Cannot draw the icon {}: {}", name, SDL_GetError());
        return {};
    }
    Bitmap bitmap{{surface->w, surface->h}, std::vector<std::uint8_t>(std::size_t(surface->w * surface->h) * 4)};
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
        // The division rounds down: 200 at an alpha of 128 becomes 100. Alpha itself stays.
        for (const int channel : {0, 1, 2}) pixel[channel] = std::uint8_t(pixel[channel] * pixel[3] / 255);
    }
    return bitmap;
}
