/*
 * Draws a frame in two stages, the world and then the interface, and adds up what both asked of
 * the driver. The world is resolved from within the interface's drawing, through a callback, so
 * the target passes from one stage to the other there.
 */
#include "platform/render/FrameRenderer.h"

#include "platform/core/Device.h"
#include "platform/scene/World.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Stage.h"

#include <GLES3/gl3.h>

FrameRenderer::FrameRenderer(const ContentFolder& folder, const std::string& fontFile, const ModelLibrary& models)
    : pictures(scene, models), interface(folder, fontFile, pictures) {}

FrameStats FrameRenderer::Draw() {
    const Vec2i size = Service<Device>().screenSize;
    // The first frame makes the target, so `Target()` may be called only after a `Draw()`.
    if (!target || target->Size() != size) {
        target.emplace(size);
        interface.ForgetPixels();
    }
    const FrameStats world = DrawWorld();
    // The interface is laid out while the driver may still be filling the world's pixels.
    const Camera* camera = Camera::Main();
    const Vec2i covered = camera ? camera->coveredRows : Vec2i{0};
    const FrameStats overlay = interface.Draw(covered, [&] {
        if (camera) target->Resolve(covered);
        target->BindPlain();
    });
    return {world.drawCalls + overlay.drawCalls, world.triangles + overlay.triangles};
}

void FrameRenderer::Finish() const { glFinish(); }

FrameStats FrameRenderer::DrawWorld() {
    if (const Camera* camera = Camera::Main()) {
        list.Begin(camera->ShakenViewpoint(), Service<World>().Time());
        Service<Stage>().Draw(list);
        return scene.Submit(list, *target, camera->coveredRows);
    }
    // Without a main camera the clear goes straight to what `BindPlain()` binds, which is why the
    // callback in `Draw()` then resolves nothing.
    const Color background = Lighting{}.background;
    target->BindPlain();
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return {};
}
