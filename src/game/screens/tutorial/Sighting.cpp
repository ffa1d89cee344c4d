/*
 * Finds out whether a tutorial target can be seen by asking what a touch at its centre would meet.
 * Only the centre counts, so a target covered elsewhere is still in sight. Elements on the
 * tutorial's own canvas are passed over, as its veil could otherwise hide the very target it
 * points at.
 */
#include "game/screens/tutorial/Sighting.h"

#include "game/screens/theme/Theme.h"
#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/ui/Screen.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {
namespace {

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

bool IsOnScreen(Vec2 point) { return ui::Box::Between(Vec2{0}, Service<Device>().screenSize).Contains(point); }

/// What a touch there would land on if the tutorial were not in the way; null for the world.
const ui::Rect* ElementAt(Vec2 point) {
    for (const ui::Rect* element : Service<ui::Screen>().ElementsAt(point)) {
        if (element->Object().FindInParents<ui::Canvas>()->Order() != kTutorialCanvas) return element;
    }
    return nullptr;
}

}  // namespace

Sighting Sighting::Of(const ui::Rect* element) {
    if (!element || !element->IsVisible()) return {};
    const ui::Pose pose = element->ScreenPose();
    if (!IsOnScreen(pose.centre) || !pose.Covers(pose.centre)) return {};
    const ui::Rect* top = ElementAt(pose.centre);
    // A label on a button, or the panel that holds it, does not hide it; only an unrelated element
    // does.
    if (top && !IsWithin(&top->Object(), element->Object()) && !IsWithin(&element->Object(), top->Object())) return {};
    return {State::InSight, pose.OnScreen()};
}

Sighting Sighting::OfWorld(Vec3 centre, float radius) {
    const Camera& camera = *Camera::Main();
    const Vec2 point = camera.WorldToScreenPoint(centre);
    if (!IsOnScreen(point) || ElementAt(point)) return {};
    // Projects a point one radius aside to get the size in pixels: 400 and 430 give a box 60 wide.
    const float reach = camera.WorldToScreenPoint(centre + kRight * radius).x - point.x;
    return {State::InSight, ui::Box{point, Vec2{2 * reach}}};
}

}  // namespace Orvane::Valdrost
