/*
 * Derives the scale and root pose of an element tree from the screen size, and registers each
 * canvas with `Screen` on waking.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/ui/Screen.h"

namespace ui {

Canvas& Canvas::Create(SceneObject& parent, std::string name, int order) {
    return parent.AddChild(std::move(name)).Add<Canvas>(order);
}

// 1080 by 1920 pixels gives min(2, 2.4) = 2, a canvas of 540 by 960 units.
float Canvas::PixelsPerUnit() {
    const Vec2 fit = Vec2{Service<Device>().screenSize} / Vec2{kReferenceSize.x, kLeastHeight};
    return std::min(fit.x, fit.y);
}

Pose Canvas::RootPose() const {
    const Vec2 screen{Service<Device>().screenSize};
    const float scale = PixelsPerUnit();
    return {screen / 2.0f, glm::mat2{scale}, screen / scale, Box::Between(Vec2{0}, screen), Opacity(), Grey()};
}

void Canvas::OnWake() { Service<Screen>().Register(*this); }

}  // namespace ui
