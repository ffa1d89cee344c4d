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
    // After a swap the window's pixels may be anything, an older frame's among them, so every one that the frame
    // leaves is filled. The window may be a pixel larger than the frame, or already larger than the size that its last
    // event gave, so the margins reach as far as any window could; the driver confines them to the window's real
    // size. A phone's GPU is told to clear the whole window, which spares it loading what was there; the software
    // driver clears only the margins, as it would otherwise fill the frame's pixels twice.
    constexpr int kBeyond = 1 << 16;
    const Vec2i far = corner + size;
    const struct {
        Vec2i from, extent;
    } margins[] = {
        {{-kBeyond, -kBeyond}, {kBeyond + corner.x, 2 * kBeyond}},
        {{far.x, -kBeyond}, {kBeyond, 2 * kBeyond}},
        {{corner.x, -kBeyond}, {size.x, kBeyond + corner.y}},
        {{corner.x, far.y}, {size.x, kBeyond}},
    };
    // A scissored clear may be drawn as a fill, which some drivers round down, so the colour lies a quarter of a
    // level inside the bytes that the whole window's clear gave (13, 15, 28): both ways give those.
    glClearColor(13.25f / 255, 15.25f / 255, 28.25f / 255, 1);
    if (DrawsInSoftware()) {
        glEnable(GL_SCISSOR_TEST);
        for (const auto& [from, extent] : margins) {
            if (extent.x <= 0 || extent.y <= 0) continue;
            glScissor(from.x, from.y, extent.x, extent.y);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    } else {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The copy is clipped by the scissor too.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, far.x, far.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
