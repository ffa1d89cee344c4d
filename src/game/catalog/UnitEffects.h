#pragma once

class ContentNode;
struct Effect;

namespace Orvane::Valdrost {

struct Assets;

/// The particles that all towers, troops and enemies share, from `content/unit-effects.json`. None is null.
struct UnitEffects {
    const Effect* towerPlaced = nullptr;
    const Effect* towerUpgraded = nullptr;
    const Effect* towerDestroyed = nullptr;
    const Effect* blow = nullptr;
    const Effect* explosion = nullptr;
    const Effect* death = nullptr;
    const Effect* heal = nullptr;
    const Effect* healerPulse = nullptr;
    const Effect* frost = nullptr;
    const Effect* burn = nullptr;
    const Effect* shieldBreak = nullptr;
};

UnitEffects ReadUnitEffects(const ContentNode& root, const Assets& assets);

}  // namespace Orvane::Valdrost
