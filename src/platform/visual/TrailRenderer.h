#pragma once

#include "platform/visual/Stroke.h"
#include "platform/visual/Visual.h"

#include <array>

/// A streak that thins and fades behind its moving object.
class TrailRenderer final : public Visual {
public:
    explicit TrailRenderer(Stroke inStroke = {}, float inTime = 0.2f);

    Stroke stroke;
    /// How many seconds of the way show; none at 0 or less.
    float time;

    void Clear() { count = 0; }
    void Draw(DrawList& list) const override;

private:
    struct Mark {
        Vec3 position;
        float age;
    };
    static constexpr std::size_t kMarks = 8;

    void OnAdvance(float deltaTime) override;

    /// Newest first.
    std::array<Mark, kMarks> marks{};
    std::size_t count = 0;
};
