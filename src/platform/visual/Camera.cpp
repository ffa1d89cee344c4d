/*
 * Converts points between pixels, viewport and world through one unshaken viewpoint, built afresh
 * for each call. Enabled cameras enter a shared list, from which `Main` takes the last.
 */
#include "platform/visual/Camera.h"

#include "platform/core/Device.h"
#include "platform/core/Services.h"

namespace {

struct RunningCameras {
    std::vector<Camera*> list;
};

// The z of 1 lets depth pass through unscaled: on a 1000 by 500 screen, (500, 250, 7) becomes
// (0.5, 0.5, 7).
Vec3 ScreenScale() { return {Service<Device>().screenSize, 1}; }

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Service<RunningCameras>().list;
    return cameras.empty() ? nullptr : cameras.back();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, lens.nearClip});
    return {origin, glm::normalize(origin - Position())};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / ScreenScale()); }

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const { return SteadyViewpoint().Unproject(point); }

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * ScreenScale(); }

Vec3 Camera::WorldToViewportPoint(Vec3 point) const { return SteadyViewpoint().Project(point); }

Viewpoint Camera::ShakenViewpoint() const {
    Viewpoint viewpoint = SteadyViewpoint();
    // The rotation turns the offset from the camera's own axes to the world's.
    viewpoint.position += viewpoint.rotation * shakeOffset;
    return viewpoint;
}

void Camera::OnEnable() { Service<RunningCameras>().list.push_back(this); }

// Erased by value, so cameras may be disabled in any order and `Main` falls back to the latest one
// left.
void Camera::OnDisable() { std::erase(Service<RunningCameras>().list, this); }

Viewpoint Camera::SteadyViewpoint() const {
    const Vec3 screen = ScreenScale();
    return {Position(), Object().Rotation(), lens, screen.x / screen.y};
}
