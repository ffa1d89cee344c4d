#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

#include <vector>

namespace ui {

/// All the canvases of the run: `Service<ui::Screen>()`. It hands each finger to the control that it lands on,
/// and answers what is where. Nothing here depends on drawing, so a run without a window behaves the same.
class Screen {
public:
    Screen();

    /// Every element that blocks the pointer at that pixel, the topmost first. Valid until the next call.
    std::span<Rect* const> ElementsAt(Vec2 point);
    /// The control that a touch at that pixel would work; null when there is none, or it is switched off.
    Control* ControlAt(Vec2 point);

    /// The first visible element of that name, from the top canvas down; null when there is none.
    Rect* Find(std::string_view name) const;
    /// Whether a tap on the element's centre would reach its control.
    bool CanTap(const Rect& element);
    /// Every control that a tap on its centre would reach.
    std::vector<Control*> LiveControls();

    void Paint(Painter& painter);

private:
    friend class Canvas;

    struct Touch {
        int finger;
        Handle<Control> holder;
        /// Takes the finger over once it has moved far enough.
        Handle<Control> dragger;
    };

    void Register(Canvas& canvas);
    /// Calls `visit(element, pose)` in drawing order. It may change the pose, and returns false to skip children.
    template <class Visitor>
    void VisitVisible(Visitor visit) const;
    template <class Visitor>
    static void VisitChildren(const SceneObject& object, const Rect& parent, const Pose& parentPose, Visitor& visit);

    void OnFingerDown(const Finger& finger);
    void OnFingerMoved(const Finger& finger);
    void OnFingerUp(const Finger& finger);

    std::vector<Handle<Canvas>> canvases;
    std::vector<Touch> touches;
    std::vector<Rect*> hits;
};

}  // namespace ui
