#include "platform/render/UiIcons.h"

#include "platform/core/Log.h"

#include <SDL_image.h>

Bitmap RasteriseIcon(const std::string& path, Vec2i limit) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, limit.x, limit.y) : nullptr;
    if (file) SDL_RWclose(file);
    if (!surface) {
        Log::Error("Cannot draw the icon {}: {}", path, SDL_GetError());
        return {};
    }
    Bitmap bitmap{{surface->w, surface->h}, std::vector<std::uint8_t>(std::size_t(surface->w * surface->h) * 4)};
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
        for (const int channel : {0, 1, 2}) pixel[channel] = std::uint8_t(pixel[channel] * pixel[3] / 255);
    }
    return bitmap;
}
