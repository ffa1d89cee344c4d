#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <stdexcept>

struct SDL_Window;
class RenderTarget;

/// The machine cannot show the game. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A window whose OpenGL ES 3 context is current. One exists at a time.
class GlWindow {
public:
    /// A resizable window on the display. Throws `DisplayError`.
    GlWindow(const char* title, Vec2i size);
    /// Only a context, which needs no display. Throws `DisplayError`.
    GlWindow();

    /// In the units of mouse events, which on a dense screen are larger than pixels.
    Vec2i Size() const;
    Vec2i PixelSize() const;
    /// False for only a context.
    bool IsShown() const { return shown; }
    /// Copies the frame into the window, with its bottom left at `corner` in pixels, and shows it.
    void Present(const RenderTarget& frame, Vec2i corner) const;

private:
    /// SDL's video subsystem; a null driver is the machine's own.
    struct Video {
        explicit Video(const char* driver);
        ~Video();
    };

    void Open(const char* title, Vec2i size, std::uint32_t flags);

    Video video;
    bool shown;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, nullptr};
};
