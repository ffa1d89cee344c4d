/*
 * Draws a frame when asked and hands it on as pixels or as a PNG file. `Capture` and `Save` both
 * go through `Draw` and then read the renderer's target, so a window, where there is one, shows
 * the same frame first. The context is made before the renderer and outlives it.
 */
#include "platform/host/OffscreenView.h"

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/host/DataFiles.h"
#include "platform/host/WindowTouches.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

namespace {

std::unique_ptr<GlWindow> OpenContext(ShownIn shownIn) {
    if (shownIn == ShownIn::Window) {
        try {
            return std::make_unique<GlWindow>("Valdrost", Service<Device>().screenSize);
        } catch (const DisplayError& error) {
            Log::Info("The frames are shown nowhere. {}", error.what());
        }
    }
    // Reached for `ShownIn::Nothing` and also when the window could not be opened, so a missing
    // display costs only the showing. An error thrown here leaves the constructor.
    return std::make_unique<GlWindow>();
}

}  // namespace

OffscreenView::OffscreenView(const ModelLibrary& models, ShownIn shownIn)
    : context(OpenContext(shownIn)),
      renderer(ContentFolder{DataFiles::ContentDirectory()}, DataFiles::FontFile(), models) {}

FrameStats OffscreenView::Draw() {
    const FrameStats stats = renderer.Draw();
    if (context->IsShown()) {
        // Nothing here reads the window's events, and none may pile up.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The layout is worked out anew for each frame, as the window can change its size between
        // two draws.
        context->Present(renderer.Target(), WindowLayout::Fit(context->Size(), context->PixelSize()).corner);
    }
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

// Takes rows without padding, four bytes a pixel: a bitmap 540 wide has rows of 2160 bytes.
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
