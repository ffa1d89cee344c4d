#include "platform/host/OffscreenView.h"

#include "platform/host/DataFiles.h"

#include <SDL_image.h>
#include <fmt/core.h>

OffscreenView::OffscreenView(const ModelLibrary& models)
    : renderer(ContentFolder{DataFiles::ContentDirectory()}, DataFiles::FontFile(), models) {}

FrameStats OffscreenView::Draw() {
    const FrameStats stats = renderer.Draw();
    renderer.Finish();
    return stats;
}

Bitmap OffscreenView::Capture() {
    Draw();
    return renderer.Target().Read();
}

FrameStats OffscreenView::Save(const std::string& path) {
    const FrameStats stats = Draw();
    SavePng(renderer.Target().Read(), path);
    return stats;
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
    // The surface only borrows the pixels, and nothing writes to it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.size.x,
                                           bitmap.size.y, 32, bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error{fmt::format("{} cannot be written: {}", path, SDL_GetError())};
    }
}
