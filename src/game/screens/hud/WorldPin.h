#pragma once

#include "platform/ui/Rect.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {

/// Keeps its object's element over a point of the world, as far as it can without leaving `inBounds`.
class WorldPin final : public Component {
public:
    WorldPin(Vec3 inPoint, const ui::Rect& inBounds) : point(inPoint), bounds(inBounds) {}

private:
    void OnAfterFrame(float) override {
        auto& element = Object().Get<ui::Rect>();
        const ui::Box room = bounds.ScreenBox().Inset(element.ScreenBox().size.y / 2);
        element.MoveToScreenPoint(glm::clamp(Vec2{Camera::Main()->WorldToScreenPoint(point)}, room.Min(), room.Max()));
    }

    Vec3 point;
    const ui::Rect& bounds;
};

}  // namespace Orvane::Valdrost
