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
    const auto keepToUncovered = [&] {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, covered.x, target.Size().x, std::max(target.Size().y - covered.x - covered.y, 0));
    };

    FrameStats stats;
    models.Prepare(list);
    if (drawsInSoftware) {
        // The software driver's threads fill each 64-pixel square of the screen in turn, so the square where most
        // units crowd holds the whole frame up. They start on it, and on the clearing, while ours poses the units
        // that need no shadow map and then the map itself. A tiled GPU would store and reload the multisampled
        // buffer for each change of target.
        Clear(list, target);
        glFlush();
        keepToUncovered();
        models.Draw(list, shadows, ModelPass::Share::Unshadowed, stats);
        glDisable(GL_SCISSOR_TEST);
        shadows.Draw(list, stats);
        target.BindMultisampled();
        keepToUncovered();
        models.Draw(list, shadows, ModelPass::Share::Rest, stats);
    } else {
        shadows.Draw(list, stats);
        Clear(list, target);
        keepToUncovered();
        models.Draw(list, shadows, ModelPass::Share::All, stats);
    }
    overlays.Draw(list, stats);
    glDisable(GL_SCISSOR_TEST);
    if (drawsInSoftware) glFlush();
    return stats;
}
