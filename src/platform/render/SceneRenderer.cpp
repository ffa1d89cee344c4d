#include "platform/render/SceneRenderer.h"

#include <GLES3/gl3.h>

namespace {

void Clear(const DrawList& list, const RenderTarget& target) {
    const Color background = list.lighting.background;
    glClearColor(background.r, background.g, background.b, background.a);
    target.BindMultisampled();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

SceneRenderer::SceneRenderer() : drawsInSoftware(DrawsInSoftware()) {}

FrameStats SceneRenderer::Draw(const DrawList& list, const RenderTarget& target, Vec2i covered) {
    const FrameStats stats = Submit(list, target, covered);
    target.Resolve(covered);
    return stats;
}

FrameStats SceneRenderer::Submit(const DrawList& list, const RenderTarget& target, Vec2i covered) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The software driver's threads clear the multisampled buffer while ours poses the shadow map. A tiled GPU would
    // store and reload that buffer for the change of target.
    if (drawsInSoftware) {
        Clear(list, target);
        glFlush();
    }
    FrameStats stats;
    shadows.Draw(list, stats);
    if (drawsInSoftware) {
        target.BindMultisampled();
    } else {
        Clear(list, target);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, covered.x, target.Size().x, std::max(target.Size().y - covered.x - covered.y, 0));
    models.Draw(list, shadows, stats);
    overlays.Draw(list, stats);
    glDisable(GL_SCISSOR_TEST);
    if (drawsInSoftware) glFlush();
    return stats;
}
