#include "platform/render/SceneRenderer.h"

#include <GLES3/gl3.h>

FrameStats SceneRenderer::Draw(const DrawList& list, const RenderTarget& target, Vec2i covered) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    FrameStats stats;
    shadows.Draw(list, stats);

    const Color background = list.lighting.background;
    glClearColor(background.r, background.g, background.b, background.a);
    target.BindMultisampled();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_SCISSOR_TEST);
    glScissor(0, covered.x, target.Size().x, std::max(target.Size().y - covered.x - covered.y, 0));
    models.Draw(list, shadows, stats);
    overlays.Draw(list, stats);
    target.Resolve();
    glDisable(GL_SCISSOR_TEST);
    return stats;
}
