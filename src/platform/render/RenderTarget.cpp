#include "platform/render/RenderTarget.h"

#include <GLES3/gl3.h>

namespace {

/// Every OpenGL ES 3 driver has at least this many.
constexpr int kSamples = 4;

}  // namespace

RenderTarget::RenderTarget(Vec2i inSize) : size(inSize) {
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int sampleCount) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    BindMultisampled();
    attach(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
    BindPlain();
    attach(pixels, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
}

void RenderTarget::BindMultisampled() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Id());
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::BindPlain() const {
    glBindFramebuffer(GL_FRAMEBUFFER, plain.Id());
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Resolve(Vec2i covered) const {
    BindPlain();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.Id());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, covered.x, size.x, std::max(size.y - covered.x - covered.y, 0));
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glDisable(GL_SCISSOR_TEST);
}

Bitmap RenderTarget::Read() const {
    const std::ptrdiff_t row = size.x * 4;
    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t(row * size.y))};
    BindPlain();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < size.y / 2; ++y) {
        const auto upper = bitmap.pixels.begin() + row * y;
        std::swap_ranges(upper, upper + row, bitmap.pixels.end() - row * (y + 1));
    }
    return bitmap;
}

void RenderTarget::CopyToWindow(Vec2i corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // After a swap the window's pixels may be anything, an older frame's among them, so every one of them is drawn:
    // the window may be a pixel larger than the frame, or already larger than the size that its last event gave. A
    // phone's GPU need not load what it would clear.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.05f, 0.06f, 0.11f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Vec2i far = corner + size;
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, far.x, far.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
