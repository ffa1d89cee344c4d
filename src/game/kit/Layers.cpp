/*
 * Sets up which physics layers hear of each other.
 */
#include "game/kit/Layers.h"

#include "platform/physics/Physics.h"

namespace Orvane::Valdrost::Layers {

// Neither kind of shot lists its own side: tower shots omit towers, and enemy shots omit enemies.
void PairUp() {
    Physics& physics = Service<Physics>();
    physics.PairLayers(kEnemySensor, LayerMask::Of(kGroundEnemy, kFlyingEnemy));
    physics.PairLayers(kTowerShot, LayerMask::Of(kGroundEnemy, kFlyingEnemy, kShotCatcher));
    physics.PairLayers(kEnemyShot, LayerMask::Of(kTower, kTroop, kShotCatcher));
    physics.PairLayers(kTower, LayerMask::Of(kTower));
}

}  // namespace Orvane::Valdrost::Layers
