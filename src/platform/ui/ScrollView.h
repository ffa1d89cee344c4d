#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// Lets a finger drag `content`, a child that is larger than this element and placed against its top left corner.
/// It glides on after a flick, and what lies outside is cut off.
class ScrollView final : public Control {
public:
    explicit ScrollView(Rect& inContent) : content(inContent) {}

    /// Scrolls at once so that the element, a part of the content, is as near the middle as it can be.
    void Reveal(const Rect& element);

    bool TakesDrags() const override { return true; }

private:
    void OnWake() override;
    void OnPointerDown(const Finger& finger) override;
    void OnPointerMoved(const Finger& finger) override;
    void OnPointerUp(const Finger& /*finger*/) override { held = false; }
    void OnAdvance(float deltaTime) override;
    void ScrollBy(Vec2 pixels);

    Rect& content;
    bool held = false;
    Vec2 fingerNow{0}, fingerBefore{0};
    /// In pixels a second.
    Vec2 velocity{0};
};

}  // namespace ui
