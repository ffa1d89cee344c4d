#pragma once

#include "platform/ui/Rect.h"

namespace ui {

/// The top of a tree of elements. It covers the screen, scaled so that the reference width just fits, and the least
/// height too. A canvas of a higher order draws later and is touched first.
class Canvas final : public Rect {
public:
    static constexpr Vec2 kReferenceSize{540, 960};
    /// On a screen wider than the reference's shape, the interface keeps the reference's width and gives up height,
    /// down to this, rather than size: a short, wide window shows text as large as the reference does.
    static constexpr float kLeastHeight = 800;

    explicit Canvas(int inOrder = 0) : order(inOrder) {}

    /// Makes a canvas on a new child of `parent`.
    static Canvas& Create(SceneObject& parent, std::string name, int order = 0);
    /// Screen pixels to a canvas unit.
    static float PixelsPerUnit();

    int Order() const { return order; }

private:
    Pose RootPose() const override;
    void OnWake() override;

    int order;
};

}  // namespace ui
