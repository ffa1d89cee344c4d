#pragma once

#include "platform/host/GlWindow.h"
#include "platform/render/FrameRenderer.h"

/// Where an `OffscreenView` shows what it draws.
enum class ShownIn {
    /// Nowhere: it needs no display.
    Nothing,
    /// A window of the screen's size on the display, as the window host shows a frame, or nothing where there is
    /// no display.
    Window,
};

/// The real renderer for a windowless run. It draws only when it is asked to, at the host's screen size. Make it
/// after the host, and let it go first.
///
///     OffscreenView view{content.assets->models};
///     host.RunSeconds(2);
///     view.Save("battle.png");
class OffscreenView {
public:
    /// Throws `DisplayError` without OpenGL ES 3.
    explicit OffscreenView(const ModelLibrary& models, ShownIn shownIn = ShownIn::Nothing);

    /// Draws things as they stand, shows them if there is a window, and waits until that is done.
    FrameStats Draw();
    /// Draws, and returns the pixels.
    Bitmap Capture();
    /// Draws, and writes a PNG file.
    FrameStats Save(const std::string& path);

    /// Whether each frame goes to a window on the display.
    bool Presents() const { return context->IsShown(); }
    PictureRenderer& Pictures() { return renderer.Pictures(); }

private:
    std::unique_ptr<GlWindow> context;
    FrameRenderer renderer;
};

/// Throws `std::runtime_error` when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);
