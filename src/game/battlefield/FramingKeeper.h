#pragma once

#include "game/battlefield/CameraFraming.h"
#include "game/battlefield/PanPinchHelper.h"
#include "platform/core/Device.h"
#include "platform/core/Services.h"

namespace Orvane::Valdrost {

/// Frames the field again when the window changes size. Its object carries the rig and the pan box.
class FramingKeeper final : public Component {
public:
    FramingKeeper(Vec3 inFieldExtents, const CameraConfig& inConfig, PanPinchHelper& inRig)
        : fieldExtents(inFieldExtents), config(inConfig), rig(inRig) {}

private:
    void OnFrame(float) override {
        if (screenSize == Service<Device>().screenSize) return;
        screenSize = Service<Device>().screenSize;
        const CameraFraming framing = FrameField(fieldExtents, config);
        Object().SetPosition(framing.focus);
        rig.Reframe(framing.CameraValue, framing.panSpeed);
    }

    Vec3 fieldExtents;
    const CameraConfig& config;
    PanPinchHelper& rig;
    Vec2i screenSize = Service<Device>().screenSize;
};

}  // namespace Orvane::Valdrost
