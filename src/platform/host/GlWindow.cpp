#include "platform/host/GlWindow.h"

#include "platform/render/RenderTarget.h"

#include <SDL.h>
#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
// Drivers stay loaded. Once one is unloaded, the leak checker takes all that its static variables held for leaks.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace {

constexpr Vec2i kSmallestWindow{180, 320};

}  // namespace

GlWindow::Video::Video(const char* driver) {
    // Outside a login session, SDL's look for Wayland makes that library print a misleading error of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_setenv("WAYLAND_DISPLAY", "/dev/null", 0);
    if (SDL_VideoInit(driver) != 0) throw DisplayError{fmt::format("There is no display: {}", SDL_GetError())};
}

GlWindow::Video::~Video() { SDL_VideoQuit(); }

GlWindow::GlWindow(const char* title, Vec2i size) : video(nullptr), shown(true) {
    // Where there is no display SDL falls back on a driver that shows nothing, unless that one was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw DisplayError{"There is no display to open a window on."};
    }
    Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    // A frame that is late is shown at once, where the driver can, and not held for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

GlWindow::GlWindow() : video("offscreen"), shown(false) { Open("", Vec2i{16}, SDL_WINDOW_HIDDEN); }

void GlWindow::Open(const char* title, Vec2i size, std::uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = {SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL),
              SDL_DestroyWindow};
    if (window) context = {SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext};
    if (!context) throw DisplayError{fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError())};
}

Vec2i GlWindow::Size() const {
    Vec2i size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2i GlWindow::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void GlWindow::Present(const RenderTarget& frame, Vec2i corner) const {
    frame.CopyToWindow(corner);
    SDL_GL_SwapWindow(window.get());
}
