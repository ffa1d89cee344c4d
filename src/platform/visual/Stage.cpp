/*
 * Keeps each visual's stageSlot equal to its index in the list, so that a visual can leave without
 * a search. The last one fills the gap, so the order of drawing may change.
 */
#include "platform/visual/Stage.h"

#include <algorithm>

void Stage::Add(Visual& visual) {
    visual.stageSlot = visuals.size();
    visuals.push_back(&visual);
}

void Stage::Remove(Visual& visual) {
    visuals.back()->stageSlot = visual.stageSlot;
    visuals[visual.stageSlot] = visuals.back();
    visuals.pop_back();
}

void Stage::Draw(DrawList& list) const {
    for (const Visual* visual : visuals) visual->Draw(list);
    for (const EffectRun& burst : bursts) burst.Draw(list);
}

int Stage::BurstsNear(const Effect& effect, Vec3 point, float radius, double time) const {
    return int(std::ranges::count_if(bursts, [&](const EffectRun& burst) {
        // Effects are told apart by address, and a run exactly at `radius` does not count.
        return burst.effect == &effect && !burst.IsOver(time) &&
               glm::distance(burst.placement.position, point) < radius;
    }));
}
