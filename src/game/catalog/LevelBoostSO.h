#pragma once

#include "game/kit/EStatBoost.h"
#include "game/kit/TowerType.h"
#include "platform/storage/ContentNode.h"

#include <map>

namespace Orvane::Valdrost {

struct Assets;

enum class EBoostRarity { ECommon, ERare, EEpic, ELegendary };
constexpr auto EnumNames(EBoostRarity) { return NameList("ECommon", "ERare", "EEpic", "ELegendary"); }

/// One of the boosts that a level-up may offer.
struct LevelBoostData {
    /// A boost that levels is no longer offered once it has been taken this often.
    static constexpr int kMostPicks = 5;

    int UniqueId = 0;
    int PlayerLevelRequired = 0;
    Sprite DisplayImage;
    std::string DescriptionText;
    EStatBoost BoostType = EStatBoost::ENone;
    TowerType AffectedTowers = TowerType::None;
    /// The amount, by the number of times already taken.
    std::vector<float> BoostOnLevel;
    /// Has one amount and no stars, and is never retired.
    bool IsOneTimeBoost = false;
    bool IsPercentageValue = false;
    EBoostRarity BoostRarity = EBoostRarity::ECommon;
};

/// The pool from which offers are drawn.
struct LevelBoostSO {
    std::vector<LevelBoostData> BoostData;
    std::map<EBoostRarity, float> RarityProbability;

    /// Whether the weights add up to exactly 1. The draw itself works with any.
    bool ProbabilityCheck() const;
};

LevelBoostSO ReadBoosts(const ContentNode& root, const Assets& assets);

}  // namespace Orvane::Valdrost
