#pragma once

#include "game/kit/ObjectPooler.h"
#include "game/units/towers/TowerTemplateCollection.h"

#include <string_view>

namespace Orvane::Valdrost {

struct Content;

/// The graph that enemies and troops walk on.
inline constexpr std::string_view kGroundGraph = "GroundTroop";

// What the game scene needs for towers and enemies to fight in it. The templates refer to `content`.

/// Every tower but the king.
TowerTemplateCollection MakeTowerTemplates(const Content& content);
ObjectTemplate KingTemplate(const Content& content);

/// A pool for each enemy type and each shot, and for bolts, blasts, deaths and ruins.
/// All start nearly empty and grow.
std::vector<Helper::ObjectPooling::PoolItem> MakeUnitPools(const Content& content);

}  // namespace Orvane::Valdrost
