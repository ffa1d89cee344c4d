#include "platform/render/SceneRenderer.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

namespace {

void Clear(const DrawList& list, const RenderTarget& target) {
    const Color background = list.lighting.background;
    glClearColor(background.r, background.g, background.b, background.a);
    target.BindMultisampled();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

SceneRenderer::SceneRenderer() : drawsInSoftware(DrawsInSoftware()) {
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &viewportLimit.x);
}

int SceneRenderer::Widening(Vec2i size) const {
    // The software driver cuts every triangle that leaves the viewport where it leaves it, which is dear for the land
    // and the sea beyond the picture's edges, and a GPU does not. A viewport some times larger, with the view
    // narrowed as many times, puts every pixel where it was: a power of two scales exactly, and the viewport's
    // middle stays on the target's while the target's sides are even.
    if (!drawsInSoftware || size.x % 2 != 0 || size.y % 2 != 0) return 1;
    int widening = 1;
    while (widening < 16 && 2 * widening * size.x <= viewportLimit.x && 2 * widening * size.y <= viewportLimit.y) {
        widening *= 2;
    }
    return widening;
}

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
    const Vec2i size = target.Size();
    const int widening = Widening(size);
    const DrawnArea area{
        {-(widening - 1) * size.x / 2, -(widening - 1) * size.y / 2, widening * size.x, widening * size.y},
        {0, covered.x, size.x, std::max(size.y - covered.x - covered.y, 0)}};
    glViewport(area.viewport.x, area.viewport.y, area.viewport.z, area.viewport.w);
    const Mat4 toClip =
        glm::scale(Mat4{1}, Vec3{1.0f / float(widening), 1.0f / float(widening), 1}) * list.viewpoint.Matrix();
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.scissor.x, area.scissor.y, area.scissor.z, area.scissor.w);
    models.Draw(list, toClip, area, shadows, stats);
    overlays.Draw(list, toClip, stats);
    glDisable(GL_SCISSOR_TEST);
    if (drawsInSoftware) glFlush();
    return stats;
}
