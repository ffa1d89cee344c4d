/*
 * Walks the canvases' element trees in drawing order, which serves painting, hit tests and the
 * search for controls alike. Input signals drive the touches: a press records the control that
 * holds the finger and the dragger above it, a move may hand the finger over to that dragger, and
 * a release ends the touch and decides whether it was a tap. Hit tests share one buffer, `hits`,
 * so a result has to be used before the next query.
 */
#include "platform/ui/Screen.h"

#include "platform/core/Services.h"

namespace ui {

namespace {

/// How far a finger moves, in canvas units, before its press turns into a drag.
constexpr float kDragThreshold = 10;

// Climbs to the nearest control that takes drags, the object's own included. The recursion goes on
// from the parent, since a search from the same object would find the same control again.
Control* DraggerAbove(const SceneObject& object) {
    Control* control = object.FindInParents<Control>();
    return !control || control->TakesDrags() ? control : DraggerAbove(*control->Object().Parent());
}

}  // namespace

Screen::Screen() {
    Input& input = Service<Input>();
    input.interfaceDown.Add(Bind(*this, &Screen::OnFingerDown));
    input.interfaceMoved.Add(Bind(*this, &Screen::OnFingerMoved));
    input.interfaceUp.Add(Bind(*this, &Screen::OnFingerUp));
}

void Screen::Register(Canvas& canvas) {
    // Null handles go first, because the search below reads the order through each handle. A
    // canvas lands behind those of equal order in the list: a new 1 among 0, 1, 2 goes just before
    // the 2, and so is drawn over the older 1.
    std::erase(canvases, nullptr);
    canvases.emplace(std::ranges::upper_bound(canvases, canvas.Order(), {}, &Canvas::Order), canvas);
}

template <class Visitor>
void Screen::VisitVisible(Visitor visit) const {
    for (const Handle<Canvas>& canvas : canvases) {
        if (!canvas || !canvas->IsVisible()) continue;
        Pose pose = canvas->ScreenPose();
        if (visit(*canvas, pose)) VisitChildren(canvas->Object(), *canvas, pose, visit);
    }
}

template <class Visitor>
void Screen::VisitChildren(const SceneObject& object, const Rect& parent, const Pose& parentPose, Visitor& visit) {
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        if (Rect* element = child->Find<Rect>()) {
            Pose pose = element->PoseIn(parent, parentPose);
            if (visit(*element, pose)) VisitChildren(*child, *element, pose, visit);
        } else {
            // An object without an element only groups: its children are placed in the nearest
            // element above it.
            VisitChildren(*child, parent, parentPose, visit);
        }
    }
}

std::span<Rect* const> Screen::ElementsAt(Vec2 point) {
    hits.clear();
    VisitVisible([&](Rect& element, const Pose& pose) {
        if (element.blocksPointer && element.IsEnabled() && pose.Covers(point)) hits.push_back(&element);
        // Goes on even where the element misses the point, as a child may stick out of its parent.
        return true;
    });
    std::ranges::reverse(hits);
    return hits;
}

Control* Screen::ControlAt(Vec2 point) {
    const std::span<Rect* const> elements = ElementsAt(point);
    // Only the topmost blocking element counts. If its control is switched off the answer is null,
    // not a control that lies behind it.
    Control* control = elements.empty() ? nullptr : elements.front()->Object().FindInParents<Control>();
    return control && control->IsUsable() ? control : nullptr;
}

Rect* Screen::Find(std::string_view name) const {
    for (auto topmost = canvases.rbegin(); topmost != canvases.rend(); ++topmost) {
        const Handle<Canvas>& canvas = *topmost;
        if (!canvas || !canvas->IsVisible()) continue;
        Rect* found = nullptr;
        auto match = [&](Rect& element, const Pose&) {
            if (!found && element.Object().name == name) found = &element;
            // This ends the descent but not the loop over siblings, so the check of `found` above
            // is what keeps the first match.
            return !found;
        };
        VisitChildren(canvas->Object(), *canvas, Pose{}, match);
        if (found) return found;
    }
    return nullptr;
}

bool Screen::CanTap(const Rect& element) {
    const Control* control = ControlAt(element.ScreenCentre());
    return control && control == element.Object().FindInParents<Control>();
}

std::vector<Control*> Screen::LiveControls() {
    std::vector<Control*> controls;
    VisitVisible([&](Rect& element, const Pose&) {
        Control* control = element.Object().Find<Control>();
        if (control && CanTap(element)) controls.push_back(control);
        return true;
    });
    return controls;
}

void Screen::Paint(Painter& painter) {
    VisitVisible([&](Rect& element, Pose& pose) {
        // Children inherit the squash through the pose. Hit tests leave it out, so touches work on
        // the unsquashed shape.
        pose.axes *= element.squash;
        if (pose.opacity <= 0 || pose.axes == glm::mat2{0}) return false;
        if (element.IsEnabled()) {
            painter.SetPose(pose);
            element.Paint(painter, pose);
        }
        return true;
    });
}

void Screen::OnFingerDown(const Finger& finger) {
    const std::span<Rect* const> elements = ElementsAt(finger.position);
    if (elements.empty()) return;
    // Has to come before `ControlAt`, which refills the buffer that `elements` looks into.
    Control* dragger = DraggerAbove(elements.front()->Object());
    Control* control = ControlAt(finger.position);
    // A control serves one finger at a time.
    if (control && std::ranges::count(touches, Handle<Control>{control}, &Touch::holder) > 0) return;
    // Kept even when `control` is null, so that a drag which begins on a switched-off button can
    // still scroll the view around it. A control that takes drags itself holds the finger from the
    // start and needs no takeover.
    touches.push_back({finger.id, control, dragger == control ? nullptr : dragger});
    if (control) control->OnPointerDown(finger);
}

void Screen::OnFingerMoved(const Finger& finger) {
    const auto touch = std::ranges::find(touches, finger.id, &Touch::finger);
    if (touch == touches.end()) return;
    const float travel = glm::distance(finger.position, finger.startPosition) / Canvas::PixelsPerUnit();
    // At 2 pixels a unit, a finger 20 pixels from its start has travelled 10 units and changes
    // nothing; at 21 pixels it is 10.5 and the dragger takes over.
    if (touch->dragger && touch->dragger->IsUsable() && travel > kDragThreshold) {
        if (touch->holder) touch->holder->OnPointerLost();
        // Clearing `dragger` makes the takeover happen once. The former holder is out of the touch
        // from here on, so the release cannot tap it.
        touch->holder = std::exchange(touch->dragger, nullptr);
        touch->holder->OnPointerDown(finger);
    }
    if (touch->holder) touch->holder->OnPointerMoved(finger);
}

void Screen::OnFingerUp(const Finger& finger) {
    const auto touch = std::ranges::find(touches, finger.id, &Touch::finger);
    if (touch == touches.end()) return;
    // Copied, because the touch is erased before any of the control's callbacks run.
    const Handle<Control> holder = touch->holder;
    touches.erase(touch);
    if (!holder) return;
    // Asked first: whatever the release sets off may move or cover the control.
    const bool isTap = ControlAt(finger.position) == holder.Get();
    holder->OnPointerUp(finger);
    // The handle is checked again, since `OnPointerUp` may have destroyed the control.
    if (isTap && holder) holder->OnTap();
}

}  // namespace ui
