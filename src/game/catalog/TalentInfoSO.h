#pragma once

#include "game/kit/CurrencyType.h"
#include "game/kit/EStatBoost.h"
#include "game/kit/TowerType.h"
#include "platform/storage/ContentNode.h"

namespace Orvane::Valdrost {

struct Assets;

/// A lasting upgrade of one tower type, bought between matches.
struct TalentInfoSO {
    std::string DisplayTitle;
    /// Stored in saves.
    int UniqueID = 0;
    std::string DisplayText;
    int Cost = 0;
    Sprite DisplaySprite;
    /// The ids of its prerequisites. Any one of them opens it.
    std::vector<int> UnlockCriteria;
    EStatBoost BoostType = EStatBoost::ENone;
    TowerType AffectedTower = TowerType::None;
    float BoostValue = 0;
    CurrencyType SinkCoinType = CurrencyType::CURRENCY_GEM;
    /// Its place in the tree: a column, of which 0 is the middle, and a row counted from the root.
    Vec2 treeCell{0};

    bool IsLocked(std::span<const int> purchasedTalents) const;
    bool IsBought(std::span<const int> purchasedTalents) const;
};

struct TalentsDataSO {
    std::vector<TalentInfoSO> GameTalents;

    /// The first talent with that id, or null.
    const TalentInfoSO* Find(int talentId) const;
    /// Numbers the talents by their position. That changes what existing saves own.
    void FixID();
};

TalentsDataSO ReadTalents(const ContentNode& root, const Assets& assets);

}  // namespace Orvane::Valdrost
