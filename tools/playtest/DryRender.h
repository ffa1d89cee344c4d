#pragma once

#include "platform/ui/Painter.h"
#include "platform/visual/DrawList.h"

namespace Playtest {

/// Has the world and the interface describe a frame as they do for the renderer, and draws none of it. That runs
/// the code which a windowless game never reaches. Anything that would be drawn at no finite place is a fault.
class DryRender final : private ui::Painter, private ui::FontMetrics {
public:
    void Draw();

private:
    void DrawWorld();

    void SetPose(const ui::Pose& pose) override;
    ui::FontMetrics& Font() override { return *this; }
    void DrawShape(const ui::Box& box, float, ui::Gradient, float) override { Check(box); }
    void DrawPicture(const Sprite&, const ui::Box& box, Color) override { Check(box); }
    void DrawLetter(char32_t, Vec2 pen, float size, ui::Gradient, float) override { Check({pen, Vec2{size}}); }
    static void Check(const ui::Box& box);

    float Advance(char32_t) override { return 0.6f; }
    float Kerning(char32_t, char32_t) override { return 0; }
    float CapHeight() override { return 0.7f; }

    DrawList list;
};

}  // namespace Playtest
