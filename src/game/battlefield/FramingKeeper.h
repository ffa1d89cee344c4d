#pragma once

#include "game/battlefield/CameraFraming.h"
#include "game/battlefield/PanPinchHelper.h"
#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {

/// Frames the field again when the window changes size, and keeps the heights of the HUD's bars for that size.
/// Its object carries the rig and the pan box.
class FramingKeeper final : public Component {
public:
    FramingKeeper(Vec3 inFieldExtents, const CameraConfig& inConfig, PanPinchHelper& inRig, Camera& inCamera)
        : fieldExtents(inFieldExtents), config(inConfig), rig(inRig), camera(inCamera) {}

    /// For the present screen, whether or not this frame has run yet.
    BarHeights Bars() const {
        if (barsScreen != Service<Device>().screenSize) {
            barsScreen = Service<Device>().screenSize;
            bars = FitBars(fieldExtents, config);
        }
        return bars;
    }

private:
    /// The world shows past the rounded corners of the bars for this far.
    static constexpr float kBarCorners = 20;

    void OnFrame(float) override {
        camera.coveredRows = (Vec2{Bars().bottom, Bars().top} - kBarCorners) * ui::Canvas::PixelsPerUnit();
        if (screenSize == Service<Device>().screenSize) return;
        screenSize = Service<Device>().screenSize;
        const CameraFraming framing = FrameField(fieldExtents, config);
        Object().SetPosition(framing.focus);
        rig.Reframe(framing.CameraValue, framing.panSpeed);
    }

    Vec3 fieldExtents;
    const CameraConfig& config;
    PanPinchHelper& rig;
    Camera& camera;
    Vec2i screenSize = Service<Device>().screenSize;
    mutable Vec2i barsScreen{0};
    mutable BarHeights bars;
};

}  // namespace Orvane::Valdrost
