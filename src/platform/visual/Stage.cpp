#include "platform/visual/Stage.h"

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
