#include "game/battlefield/CameraFraming.h"

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/visual/Viewpoint.h"

#include <cmath>

namespace Orvane::Valdrost {
namespace {

constexpr float kUsualFrameRate = 60;

/// The least value in the range for which `holds` is true, given that it stays true from there on.
template <class Test>
float Least(float low, float high, Test holds) {
    constexpr int kHalvings = 20;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (holds(middle) ? high : low) = middle;
    }
    return high;
}

struct Framed {
    CameraFraming framing;
    /// Interface units between the field's near corner and the bottom bar. It is 0 when the field fills the
    /// height between the bars, and more when the width bounds it.
    float spareHeight = 0;
};

Framed FrameAtPitch(Vec3 fieldExtents, const CameraConfig& config, BarHeights bars, float pitchDegrees) {
    const Vec2 screenSize = Service<Device>().screenSize;
    const float pitch = glm::radians(pitchDegrees);
    const Vec3 backward{0, std::sin(pitch), -std::cos(pitch)};
    const float aspect = screenSize.x / screenSize.y;
    const float height = screenSize.y / ui::Canvas::PixelsPerUnit();
    const float bottom = bars.bottom / height;
    const float top = 1 - bars.top / height;

    const Vec3 nearCorner{fieldExtents.x + config.margin, 0, -fieldExtents.z - config.margin};
    const Vec3 farEdge{0, config.headroom, fieldExtents.z};
    const auto viewOf = [&](float focus, float distance) {
        return Viewpoint{kForward * focus + backward * distance, LookRotation(-backward), {config.fieldOfView}, aspect};
    };
    const auto centredFocus = [&](float distance) {
        return Least(nearCorner.z, farEdge.z, [&](float focus) {
            const Viewpoint view = viewOf(focus, distance);
            return view.Project(nearCorner).y + view.Project(farEdge).y <= bottom + top;
        });
    };
    const float size = glm::distance(nearCorner, farEdge);
    const float distance = Least(size, 20 * size, [&](float tried) {
        const Vec3 corner = viewOf(centredFocus(tried), tried).Project(nearCorner);
        return corner.x <= 1 && corner.y >= bottom;
    });

    const float focus = centredFocus(distance);
    const float viewWidth = 2 * distance * viewOf(0, distance).HalfExtent().x;
    return {{.focus = kForward * focus,
             .CameraValue = backward * distance,
             .panSpeed = config.panGain * kUsualFrameRate * viewWidth / screenSize.x},
            (viewOf(focus, distance).Project(nearCorner).y - bottom) * height};
}

/// The gentlest pitch at which the field fills the height between the bars; failing that, the steepest, with the
/// world going on above and below the field up to the bars.
float Fit(Vec3 fieldExtents, const CameraConfig& config, BarHeights bars) {
    // Within this many interface units of the bars the field counts as filling the height between them.
    constexpr float kFilled = 32;
    const float steepest = std::max(config.pitch, config.steepestPitch);
    const auto fills = [&](float pitch) {
        return FrameAtPitch(fieldExtents, config, bars, pitch).spareHeight <= kFilled;
    };
    if (fills(config.pitch)) return config.pitch;
    if (fills(steepest)) return Least(config.pitch, steepest, fills);
    return steepest;
}

}  // namespace

BarHeights FitBars(Vec3, const CameraConfig& config) { return {config.topBar, config.bottomBar}; }

CameraFraming FrameField(Vec3 fieldExtents, const CameraConfig& config) {
    const BarHeights bars = FitBars(fieldExtents, config);
    return FrameAtPitch(fieldExtents, config, bars, Fit(fieldExtents, config, bars)).framing;
}

}  // namespace Orvane::Valdrost
