/*
 * Answers questions about tower types from a table held in memory. Two rules apply to a level
 * index out of range: GetTowerStat gives a record of zeroes, while the cost and critical hit
 * getters go through NearestLevel. For a type that is missing the caller gets an empty value, a
 * zero or -1, and from some getters an error in the log as well.
 */
#include "game/catalog/TowerLevelData.h"

#include "platform/core/Log.h"

namespace Orvane::Valdrost {

namespace {

TowerStat NearestLevel(const TowerStatCollection* entry, int levelIndex) {
    // The empty case has to leave early: the upper bound below would be -1, and std::clamp is
    // undefined when that lies under the lower bound.
    if (!entry || entry->towerStatCollection.empty()) return {};
    const auto& levels = entry->towerStatCollection;
    // With three levels, index 7 gives the entry at 2, and index -1 gives the one at 0.
    return levels[std::clamp(levelIndex, 0, int(levels.size()) - 1)];
}

}  // namespace

const TowerStatCollection* TowerLevelData::Find(TowerType type) const {
    const auto found = std::ranges::find(towerStatCollections, type, &TowerStatCollection::towerType);
    // Points into towerStatCollections, so it holds only until that vector is changed.
    return found == towerStatCollections.end() ? nullptr : &*found;
}

TowerStat TowerLevelData::GetTowerStat(TowerType type, int levelIndex) const {
    for (const TowerStatCollection& entry : towerStatCollections) {
        const auto& levels = entry.towerStatCollection;
        if (entry.towerType == type && levelIndex >= 0 && levelIndex < std::ssize(levels)) return levels[levelIndex];
    }
    return {};
}

int TowerLevelData::GetCostByType(TowerType type, int levelIndex) const {
    return NearestLevel(Find(type), levelIndex).TowerCost;
}

float TowerLevelData::GetCritDamagePercentByType(TowerType type, int levelIndex) const {
    return NearestLevel(Find(type), levelIndex).critDamageModifierPercent;
}

float TowerLevelData::GetCritDamageProbabilityByType(TowerType type, int levelIndex) const {
    return NearestLevel(Find(type), levelIndex).critDamageProbability;
}

int TowerLevelData::GetTowerStatsCount(TowerType type) const {
    const TowerStatCollection* entry = Find(type);
    return entry ? int(entry->towerStatCollection.size()) : 0;
}

std::string TowerLevelData::GetNameByType(TowerType type) const {
    const TowerStatCollection* entry = Find(type);
    return entry ? entry->DisplayName : "";
}

std::string TowerLevelData::GetUnlockDescritpionByType(TowerType type) const {
    const TowerStatCollection* entry = Find(type);
    return entry ? entry->UnlockDescription : "";
}

Sprite TowerLevelData::GetIconByType(TowerType type) const {
    if (const TowerStatCollection* entry = Find(type)) return entry->Icon;
    Log::Error("No icon found for tower type: {}", NameOf(type));
    return {};
}

float TowerLevelData::GetMaxEngagementWeightByType(TowerType type) const {
    if (const TowerStatCollection* entry = Find(type)) return entry->MaxEngagementWeight;
    Log::Error("Engagement weight not found for tower type: {}", NameOf(type));
    // Lies below the range of 0 to 100 that the reader accepts, so a miss can be told from a real
    // weight of 0.
    return -1;
}

Vec2 TowerLevelData::GetUIOffset(TowerType type) const {
    if (const TowerStatCollection* entry = Find(type)) return entry->healthbarOffset;
    Log::Error("UI Offset not found for tower type: {}", NameOf(type));
    return Vec2{0};
}

std::vector<TowerStatCollection> TowerLevelData::GetUnlockedTowers(int level) const {
    std::vector<TowerStatCollection> unlocked;
    for (const TowerStatCollection& entry : towerStatCollections) {
        // For arena 2, unlock levels of 1 and 2 pass, while 3 and -1 do not. Each match is copied
        // whole, with its levels and design.
        if (entry.unlockLevel >= 0 && entry.unlockLevel <= level) unlocked.push_back(entry);
    }
    return unlocked;
}

std::vector<TowerType> TowerLevelData::GetAllUpgradableTowerTypes() const {
    std::vector<TowerType> types;
    for (const TowerStatCollection& entry : towerStatCollections) {
        if (entry.towerType != TowerType::None && entry.towerType != TowerType::King) types.push_back(entry.towerType);
    }
    return types;
}

}  // namespace Orvane::Valdrost
