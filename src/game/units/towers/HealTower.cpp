/*
 * Plays a pulse and heals the placed towers found under a circle of the tower's radius.
 */
#include "game/units/towers/HealTower.h"

#include "game/combat/CastDown.h"
#include "game/kit/AudioHandler.h"
#include "game/kit/Layers.h"
#include "platform/visual/ParticleSystem.h"

namespace Orvane::Valdrost {

void HealTower::HealInRange() {
    PulseCircleSystem.startSize = Stats().radius;
    PulseCircleSystem.Play();
    PlayFiringFeedback();
    AudioHandler::PlayHealAudio();

    CastDown(Position(), Stats().radius, LayerMask::Of(Layers::kTower), castHits);
    for (const CastHit& hit : castHits) {
        auto* tower = hit.collider->Object().Find<TowerBase>();
        // The cast can also find this tower itself, or one that is not placed yet; neither is
        // healed.
        if (tower && tower != this && tower->IsPlaced()) tower->Heal(Stats().damage);
    }
}

}  // namespace Orvane::Valdrost
