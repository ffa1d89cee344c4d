#pragma once

#include "platform/core/Sprite.h"
#include "platform/render/SceneRenderer.h"
#include "platform/visual/ModelLibrary.h"

/// Takes the pictures that sprites name: "model:archer_1", or a diorama of the `PictureBook`.
class PictureRenderer {
public:
    PictureRenderer(SceneRenderer& inScene, const ModelLibrary& inModels) : scene(inScene), models(inModels) {}

    /// The subject, framed to fill `size` on a clear background; nothing for a sprite that names neither kind.
    /// It takes some milliseconds, so keep the result. The framebuffer and viewport are put back; no other state is.
    std::optional<Bitmap> Render(const Sprite& sprite, Vec2i size);

private:
    Bitmap Render(const Model& model, const Lighting& lighting, Vec2 angle, Vec2i size);

    SceneRenderer& scene;
    const ModelLibrary& models;
    DrawList list;
};
