#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Painter.h"

namespace ui {

/// An element of the interface: a rectangle placed in the nearest `Rect` above it, with a `Canvas` at the top.
/// A plain one only groups its children; images, panels and labels derive from it. One to an object.
///
/// The object's local position (in canvas units), scale and rotation apply on top of the placement, about the
/// element's centre, so tweens and animators move elements as they move anything else. Children draw over
/// their parent, later ones over earlier ones. Disabling the component hides its own picture only.
class Rect : public Component {
public:
    explicit Rect(Placement inPlacement = Fill()) : placement(inPlacement) {}

    /// `panel.AddChild<Image>("Icon", Centred({40, 40}), Sprite{"coin"})`
    template <std::derived_from<Rect> T = Rect, class... Args>
    T& AddChild(std::string name, Placement where = Fill(), Args&&... args) {
        return Object().AddChild(std::move(name)).Add<T>(where, std::forward<Args>(args)...);
    }

    /// Switches the object, and so everything under it.
    void SetVisible(bool visible) { Object().SetActive(visible); }
    bool IsVisible() const { return Object().IsActive(); }

    const Placement& Place() const { return placement; }
    void SetPlace(Placement value);
    /// The placement's own size: in a `Layout`, the least that the element is given.
    void SetSize(Vec2 size);
    /// The size that it ends up with, in canvas units.
    Vec2 Size() const { return ScreenPose().size; }

    /// Where it is at this moment, drawn or not.
    Pose ScreenPose() const;
    Box ScreenBox() const { return ScreenPose().OnScreen(); }
    Vec2 ScreenCentre() const { return ScreenPose().centre; }
    /// Sets the object's local position so that the element's centre is on that pixel.
    void MoveToScreenPoint(Vec2 point);

    /// These two multiply down through the children. Grey runs from 0, full colour, to 1.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = value; }
    float Grey() const { return grey; }
    void SetGrey(float value) { grey = value; }

    /// A touch stops here, and goes to the nearest `Control` on or above this element.
    bool blocksPointer = false;
    /// While false, the controls on and under this element do nothing. They still block.
    bool interactive = true;
    /// Children are cut off at its edge, for the eye and for the finger.
    bool clipsChildren = false;
    /// A scale for the eye only: it never moves the element from under a finger.
    float squash = 1;

protected:
    /// Draws the element itself, in the painter's current pose.
    virtual void Paint(Painter& /*painter*/, const Pose& /*pose*/) {}
    /// Where a child goes in this element, when that is `size` large.
    virtual Box BoxOf(const Rect& child, Vec2 size) const { return child.placement.In(size); }
    /// A child has come, gone or changed its size.
    virtual void OnChildrenChanged() {}
    /// The pose of an element with no parent.
    virtual Pose RootPose() const { return {.size = placement.size}; }

    void OnEnable() override { TellParent(); }
    void OnDisable() override { TellParent(); }

private:
    friend class Screen;

    Rect* Parent() const { return Object().Parent()->FindInParents<Rect>(); }
    Pose PoseIn(const Rect& parent, const Pose& parentPose) const;
    void TellParent();

    Placement placement;
    float opacity = 1;
    float grey = 0;
};

}  // namespace ui
