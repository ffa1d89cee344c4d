#pragma once

#include "platform/visual/Effect.h"
#include "platform/visual/Visual.h"

#include <array>
#include <vector>

/// All that is on show in the 3D world: `Service<Stage>()`. The renderer asks it for each frame's draw list.
class Stage {
public:
    void Add(Visual& visual);
    void Remove(Visual& visual);

    /// Keeps a run of an effect that belongs to no object. The oldest gives way when there are too many.
    void AddBurst(const EffectRun& run) { bursts[burstsAdded++ % bursts.size()] = run; }
    /// How many runs of `effect` that still play at `time` began within `radius` of `point`.
    int BurstsNear(const Effect& effect, Vec3 point, float radius, double time) const;
    /// Differs from call to call, so that no two runs of an effect look alike.
    std::uint32_t NextSeed() { return ++seeds; }

    void Draw(DrawList& list) const;

private:
    std::vector<Visual*> visuals;
    std::array<EffectRun, 192> bursts{};
    std::size_t burstsAdded = 0;
    std::uint32_t seeds = 0;
};
