/*
 * Looks up the shared particles by name and gathers their addresses, with each key spelled like
 * its field. The UnitEffects owns none of them, so the effects must stay in place for as long as
 * it is used.
 */
#include "game/catalog/UnitEffects.h"

#include "game/catalog/Assets.h"

namespace Orvane::Valdrost {

UnitEffects ReadUnitEffects(const ContentNode& root, const Assets& assets) {
    const auto read = [&](std::string_view key) { return &assets.effects.Read(root[key]); };
    return {.towerPlaced = read("towerPlaced"),
            .towerUpgraded = read("towerUpgraded"),
            .towerDestroyed = read("towerDestroyed"),
            .blow = read("blow"),
            .explosion = read("explosion"),
            .death = read("death"),
            .heal = read("heal"),
            .healerPulse = read("healerPulse"),
            .frost = read("frost"),
            .burn = read("burn"),
            .shieldBreak = read("shieldBreak")};
}

}  // namespace Orvane::Valdrost
