#include "game/screens/tutorial/Spotlight.h"

#include "platform/scene/World.h"

namespace Orvane::Valdrost {
namespace {

constexpr float kMargin = 5;
constexpr float kFrameWidth = 5;

/// The four boxes that fill `outer` around `inner`. With a `lap` they overlap at the corners.
std::array<ui::Box, 4> Surround(const ui::Box& inner, const ui::Box& outer, float lap = 0) {
    const Vec2 low = inner.Min(), high = inner.Max();
    return {ui::Box::Between({outer.Min().x, high.y}, outer.Max()),
            ui::Box::Between(outer.Min(), {outer.Max().x, low.y}),
            ui::Box::Between({outer.Min().x, low.y - lap}, {low.x, high.y + lap}),
            ui::Box::Between({high.x, low.y - lap}, {outer.Max().x, high.y + lap})};
}

}  // namespace

void Spotlight::SetHole(std::optional<ui::Box> onScreen) {
    const ui::Pose pose = ScreenPose();
    hole.reset();
    std::optional<ui::Box> open;
    if (onScreen) {
        // On whole pixels, the pieces of the veil meet without a seam.
        const ui::Box wide = onScreen->Inset(-kMargin * pose.Scale().x);
        const ui::Box around =
            ui::Box::Between(*pose.FromScreen(glm::round(wide.Min())), *pose.FromScreen(glm::round(wide.Max())));
        // Touches get no margin, in which they might find the target's neighbour.
        open = around.Inset(kMargin);
        // A target at the edge has its frame drawn just inside the edge, over its own rim.
        hole = around.Overlap(pose.Area().Inset(kFrameWidth));
    }
    opening = open;
    if (!open) open = ui::Box{pose.Area().Min()};
    const std::array<ui::Box, 4> boxes = Surround(*open, pose.Area());
    for (std::size_t i = 0; i < sides.size(); ++i) sides[i]->SetPlace(ui::Centred(boxes[i].size, boxes[i].centre));
}

std::optional<ui::Box> Spotlight::FrameOnScreen() const {
    if (!hole) return std::nullopt;
    const ui::Pose pose = ScreenPose();
    const ui::Box outer = hole->Inset(-kFrameWidth / 2);
    const Vec2 a = pose.ToScreen(outer.Min()), b = pose.ToScreen(outer.Max());
    return ui::Box::Between(glm::min(a, b), glm::max(a, b));
}

bool Spotlight::Stops(Vec2 onScreen) const {
    if (!IsVisible()) return false;
    const std::optional<Vec2> point = ScreenPose().FromScreen(onScreen);
    return !opening || !point || !opening->Contains(*point);
}

void Spotlight::OnWake() {
    for (Rect*& side : sides) {
        side = &AddChild("Veil");
        side->blocksPointer = true;
    }
}

void Spotlight::Paint(ui::Painter& painter, const ui::Pose& pose) {
    if (!hole) return painter.DrawShape(pose.Area(), 0, veil);
    for (const ui::Box& piece : Surround(*hole, pose.Area())) painter.DrawShape(piece, 0, veil);

    const auto pulse = float(0.5 + 0.5 * std::sin(Service<World>().Time() * 5));
    const ui::Box outer = hole->Inset(-kFrameWidth / 2);
    for (const ui::Box& bar : Surround(outer.Inset(kFrameWidth), outer, kFrameWidth)) {
        painter.DrawShape(bar, kFrameWidth, Mix(frame, kWhite, pulse * 0.6f));
    }
}

}  // namespace Orvane::Valdrost
