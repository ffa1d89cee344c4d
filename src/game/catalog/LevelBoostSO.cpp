/*
 * Reads the pool of level-up boosts: first a weight for each rarity, then the boosts themselves.
 * ReadBoost derives the two flags from the amounts and the effect, so the content doesn't state
 * them. The checks tie fields together, such as an effect on towers with the towers it names.
 */
#include "game/catalog/LevelBoostSO.h"

#include "game/catalog/Assets.h"

namespace Orvane::Valdrost {
namespace {

LevelBoostData ReadBoost(const ContentNode& node, const Assets& assets) {
    LevelBoostData boost{
        .PlayerLevelRequired = GetBetween(node, "fromLevel", 0, 0, 1000),
        .DisplayImage = assets.ReadSprite(node["picture"]),
        .DescriptionText = node["text"].As<std::string>(),
        .BoostType = node["effect"].As<EStatBoost>(),
        .AffectedTowers = node.Get("towers", TowerType::None),
        .BoostOnLevel = node["amounts"].ListOf<float>(),
        .BoostRarity = node["rarity"].As<EBoostRarity>(),
    };
    // Relies on the declaration order of EStatBoost: whatever is declared from EBoostDamage to
    // EBoostHealth counts as changing towers, so a new value placed between them needs "towers"
    // too.
    const bool changesTowers =
        boost.BoostType >= EStatBoost::EBoostDamage && boost.BoostType <= EStatBoost::EBoostHealth;
    if (changesTowers) node["towers"].Check(boost.AffectedTowers != TowerType::None, "must name the towers it changes");
    boost.IsOneTimeBoost = boost.BoostOnLevel.size() == 1;
    boost.IsPercentageValue =
        boost.BoostType == EStatBoost::EBoostDamage || boost.BoostType == EStatBoost::EBoostAttackSpeed;
    // One or five amounts pass and three do not, as a boost that levels is indexed by the times it
    // was taken, 0 to 4.
    node["amounts"].Check(boost.IsOneTimeBoost || std::ssize(boost.BoostOnLevel) == LevelBoostData::kMostPicks,
                          "must be one amount, or five for a boost that levels");
    return boost;
}

}  // namespace

bool LevelBoostSO::ProbabilityCheck() const {
    float sum = 0;
    for (const auto& [rarity, weight] : RarityProbability) sum += weight;
    // Compared without a tolerance: 0.5, 0.25, 0.125 and 0.125 pass, as they add up exactly in
    // binary.
    return sum == 1;
}

LevelBoostSO ReadBoosts(const ContentNode& root, const Assets& assets) {
    LevelBoostSO pool;
    for (const EBoostRarity rarity : EnumValues<EBoostRarity>()) {
        const ContentNode weight = root["weights"][NameOf(rarity)];
        weight.Check(weight.As<float>() >= 0, "must not be negative");
        pool.RarityProbability[rarity] = weight.As<float>();
    }
    root["weights"].Check(pool.ProbabilityCheck(), "The sum of all probabilities must be 1");

    for (const ContentNode& node : root["boosts"].Items()) {
        LevelBoostData& boost = pool.BoostData.emplace_back(ReadBoost(node, assets));
        // Taken after the append, so ids run from 1 in the order of the list, and moving a boost
        // changes its id.
        boost.UniqueId = int(pool.BoostData.size());
    }
    return pool;
}

}  // namespace Orvane::Valdrost
