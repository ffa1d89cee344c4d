#pragma once

#include "platform/render/UiRenderer.h"

/// Draws the whole frame at the device's screen size: the world as the main camera sees it, then the interface.
/// An OpenGL ES 3 context must be current for as long as it lives.
class FrameRenderer {
public:
    FrameRenderer(const ContentFolder& folder, const std::string& fontFile, const ModelLibrary& models);

    FrameStats Draw();
    /// Waits until the driver has done all that it was asked.
    void Finish() const;

    /// Holds the frame that was drawn last.
    const RenderTarget& Target() const { return *target; }
    PictureRenderer& Pictures() { return pictures; }

private:
    /// Leaves the world's pixels to be resolved, if there is a world.
    FrameStats DrawWorld();

    SceneRenderer scene;
    PictureRenderer pictures;
    UiRenderer interface;
    std::optional<RenderTarget> target;
    DrawList list;
};
