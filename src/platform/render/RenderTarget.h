#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Gl.h"

/// Somewhere to draw: a multisampled buffer with depth for the 3D world, and a plain one that it is resolved into.
class RenderTarget {
public:
    explicit RenderTarget(Vec2i inSize);

    Vec2i Size() const { return size; }

    // Each of these sets the viewport too.
    void BindMultisampled() const;
    void BindPlain() const;
    /// Fills the plain buffer from the multisampled one, but for the `covered` rows at its bottom and top, and binds
    /// it.
    void Resolve(Vec2i covered = Vec2i{0}) const;

    // From the plain buffer.
    Bitmap Read() const;
    /// Into the window's buffer, with the bottom left at `corner`; what the frame leaves of the window is filled
    /// with the colour of its margins.
    void CopyToWindow(Vec2i corner) const;

private:
    Vec2i size;
    GlRenderbuffer samples, depth, pixels;
    GlFramebuffer multisampled, plain;
};
