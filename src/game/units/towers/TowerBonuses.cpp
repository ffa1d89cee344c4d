/*
 * Turns a level's numbers into boosted ones, working on a copy so that the caller's record stays
 * as it was. Each stage builds on the result of the one before, so their order matters. A tracker
 * or manager that is absent adds nothing.
 */
#include "game/units/towers/TowerBonuses.h"

#include "game/progression/BoostTracker.h"
#include "game/progression/RuneTracker.h"
#include "game/progression/TalentManager.h"
#include "game/save/GameDataManager.h"

namespace Orvane::Valdrost {

namespace {

// Takes a share of the interval as it stands, so repeated calls compound: 2 less 25 percent is
// 1.5, and the same again gives 1.125.
void Quicken(TowerStat& stat, float percent) { stat.fireInterval -= stat.fireInterval / 100 * percent; }

void ApplyTalent(const TalentInfoSO& talent, TowerStat& stat) {
    switch (talent.BoostType) {
        case EStatBoost::EBoostDamage: stat.damage += talent.BoostValue; break;
        // The two critical values replace what is there instead of adding to it, so the talent
        // bought last wins.
        case EStatBoost::EBoostCritDamage: stat.critDamageModifierPercent = talent.BoostValue; break;
        case EStatBoost::EBoostAttackSpeed: Quicken(stat, talent.BoostValue); break;
        case EStatBoost::EBoostCritChance: stat.critDamageProbability = talent.BoostValue; break;
        case EStatBoost::EBoostHealth: stat.MaxHealth += talent.BoostValue; break;
        default: break;
    }
}

}  // namespace

TowerStat WithBonuses(TowerType type, TowerStat stat) {
    if (const auto* boosts = BoostTracker::Instance()) {
        stat.damage += stat.damage / 100 * boosts->GetBoostScaler(type, EStatBoost::EBoostDamage);
        Quicken(stat, boosts->GetBoostScaler(type, EStatBoost::EBoostAttackSpeed));
    }
    if (const auto* runes = RuneTracker::Instance()) {
        const TowerStat bonus = runes->GetTowerStatsForTower(type);
        // A flat amount, unlike the boost's percentage: 200 with a boost of 10 is 220, and a rune
        // of 5 makes it 225.
        stat.damage += bonus.damage;
        stat.radius += bonus.radius;
        // Here the rune's fireInterval is a percentage, not a time.
        Quicken(stat, bonus.fireInterval);
    }
    for (const TalentInfoSO* talent : TalentsFor(type)) ApplyTalent(*talent, stat);
    return stat;
}

std::vector<const TalentInfoSO*> TalentsFor(TowerType type) {
    std::vector<const TalentInfoSO*> found;
    const auto* talents = TalentManager::Instance();
    if (!talents) return found;
    for (const int id : PlayerRecord().PurchasedTalents) {
        const TalentInfoSO* talent = talents->GetTalentData(id);
        // A damaged save may list a talent many times.
        if (talent && talent->AffectedTower == type && std::ranges::count(found, talent) == 0) found.push_back(talent);
    }
    return found;
}

}  // namespace Orvane::Valdrost
