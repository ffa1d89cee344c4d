#pragma once

#include "platform/host/GlWindow.h"
#include "platform/render/FrameRenderer.h"

/// The real renderer for a windowless run; it needs no display. It draws only when it is asked to, at the
/// host's screen size. Make it after the host, and let it go first.
///
///     OffscreenView view{content.assets->models};
///     host.RunSeconds(2);
///     view.Save("battle.png");
class OffscreenView {
public:
    /// Throws `DisplayError` without OpenGL ES 3.
    explicit OffscreenView(const ModelLibrary& models);

    /// Draws things as they stand, and waits until that is done.
    FrameStats Draw();
    /// Draws, and returns the pixels.
    Bitmap Capture();
    /// Draws, and writes a PNG file.
    FrameStats Save(const std::string& path);

    PictureRenderer& Pictures() { return renderer.Pictures(); }

private:
    GlWindow context;
    FrameRenderer renderer;
};

/// Throws `std::runtime_error` when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);
