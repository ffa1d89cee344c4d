#pragma once

#include "game/catalog/BattlefieldConfig.h"

namespace Orvane::Valdrost {

/// The view that a match starts with.
struct CameraFraming {
    /// The point on the ground that the camera looks at.
    Vec3 focus{0};
    /// From there to the camera.
    Vec3 CameraValue{0};
    float panSpeed = 0;
};

/// The heights of the HUD's two bars, in interface units.
struct BarHeights {
    float top = 0, bottom = 0;
    bool operator==(const BarHeights&) const = default;
};

/// The bars on the present screen. They keep their authored heights at the screen's edges on every shape: where the
/// screen is too tall for the field, the world goes on above and below the field up to them.
BarHeights FitBars(Vec3 fieldExtents, const CameraConfig& config);

/// The closest view that shows a whole field, centred on the origin, between the HUD's bars on the present screen.
/// Where the screen is too tall for the field, it looks down more steeply, so that the field fills more of the height,
/// and the field stays centred between the bars.
CameraFraming FrameField(Vec3 fieldExtents, const CameraConfig& config);

}  // namespace Orvane::Valdrost
