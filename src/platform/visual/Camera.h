#pragma once

#include "platform/scene/Component.h"
#include "platform/visual/Viewpoint.h"

/// A perspective camera that looks along its object's forward axis and fills the screen. Screen points are in
/// pixels and viewport points run from 0 to 1, both from the bottom left; their z is the depth in world units,
/// negative behind the camera.
class Camera final : public Component {
public:
    explicit Camera(Lens inLens = {}) : lens(inLens) {}

    /// The running camera that was enabled last, or null.
    static Camera* Main();

    Lens lens;
    /// Moves the picture along the camera's own axes. The conversions ignore it, so a shake never moves a touch.
    Vec3 shakeOffset{0};
    /// Rows of pixels at the bottom and at the top that the interface hides, where the world need not be drawn.
    Vec2i coveredRows{0};

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;

    /// Where the picture is taken from, shake included.
    Viewpoint ShakenViewpoint() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Viewpoint SteadyViewpoint() const;
};
