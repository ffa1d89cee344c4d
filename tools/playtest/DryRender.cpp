/*
 * Goes through what a frame would draw and raises a fault for any position that is not finite. The
 * world is checked only when there is a main camera; the interface is painted onto this object in
 * either case.
 */
#include "playtest/DryRender.h"

#include "platform/scene/World.h"
#include "platform/ui/Screen.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Stage.h"
#include "playtest/Fault.h"

namespace Playtest {

void DryRender::Draw() {
    if (Camera::Main()) DrawWorld();
    Service<ui::Screen>().Paint(*this);
}

void DryRender::DrawWorld() {
    list.Begin(Camera::Main()->ShakenViewpoint(), Service<World>().Time());
    Service<Stage>().Draw(list);
    for (const Mat4& part : list.partMatrices) {
        // A point of all ones draws on every column of the matrix, so one bad entry anywhere
        // spoils the result.
        if (!IsFinite(part * Vec4{1})) Fault("a model is drawn at a position that is not finite");
    }
    for (const OverlayLayer layer : {OverlayLayer::Ground, OverlayLayer::Air, OverlayLayer::OnTop}) {
        for (const OverlayVertex& vertex : list.Layer(layer).Triangles().vertices) {
            if (!IsFinite(vertex.position)) Fault("an effect is drawn at a position that is not finite");
        }
    }
}

void DryRender::SetPose(const ui::Pose& pose) { Check(pose.OnScreen()); }

void DryRender::Check(const ui::Box& box) {
    // The sum is not finite if either part is not, so one test serves both.
    if (!IsFinite(box.centre + box.size)) Fault("an element is drawn at a position that is not finite");
}

}  // namespace Playtest
