/*
 * Works out where elements land on the screen. ScreenPose climbs to the root, and PoseIn applies
 * each box, scale and rotation on the way back down. Changes of place or size reach the parent
 * through TellParent, which makes a Layout rebuild.
 */
#include "platform/ui/Rect.h"

namespace ui {

void Rect::SetPlace(Placement value) {
    placement = value;
    TellParent();
}

void Rect::SetSize(Vec2 size) {
    if (std::exchange(placement.size, size) != size) TellParent();
}

Pose Rect::ScreenPose() const {
    const Rect* parent = Parent();
    return parent ? PoseIn(*parent, parent->ScreenPose()) : RootPose();
}

void Rect::MoveToScreenPoint(Vec2 point) {
    const Rect* parent = Parent();
    if (!parent) return;
    const Pose parentPose = parent->ScreenPose();
    if (const std::optional<Vec2> inParent = parentPose.FromScreen(point)) {
        // The local position is added to the box's centre, so that centre is taken off here.
        Object().SetLocalPosition({*inParent - parent->BoxOf(*this, parentPose.size).centre, 0});
    }
}

Pose Rect::PoseIn(const Rect& parent, const Pose& parentPose) const {
    const Box box = parent.BoxOf(*this, parentPose.size);
    const Transform& local = Object().LocalTransform();
    glm::mat2 axes{local.scale.x, 0, 0, local.scale.y};
    if (local.rotation != kNoRotation) axes = glm::mat2{glm::mat3_cast(local.rotation)} * axes;
    // Opacities multiply, 0.5 in 0.5 giving 0.25, while of two greys the greater one wins.
    return {
        .centre = parentPose.ToScreen(box.centre + Vec2{local.position}),
        .axes = parentPose.axes * axes,
        .size = box.size,
        .clip = parent.clipsChildren ? parentPose.clip.Overlap(parentPose.OnScreen()) : parentPose.clip,
        .opacity = parentPose.opacity * opacity,
        .grey = std::max(parentPose.grey, grey),
    };
}

void Rect::TellParent() {
    if (Rect* parent = Parent()) parent->OnChildrenChanged();
}

}  // namespace ui
