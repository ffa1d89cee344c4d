/*
 * Loads the talents in file order and tells whether one is locked or bought, given the ids that a
 * player owns. ReadTalents passes its half-built list to ReadTalent, which checks ids and
 * prerequisites against what is already there. FixID is a separate step that loading does not run.
 */
#include "game/catalog/TalentInfoSO.h"

#include "game/catalog/Assets.h"
#include "game/catalog/CheckedValues.h"

namespace Orvane::Valdrost {
namespace {

TalentInfoSO ReadTalent(const ContentNode& node, const Assets& assets, const TalentsDataSO& earlier) {
    const auto readPrerequisite = [&](const ContentNode& id) {
        // Because only earlier talents count, prerequisites cannot form a loop and a talent cannot
        // name itself.
        id.Check(earlier.Find(id.As<int>()) != nullptr, "is not the id of an earlier talent");
        return id.As<int>();
    };
    TalentInfoSO talent{
        .DisplayTitle = node["title"].As<std::string>(),
        .UniqueID = node["id"].As<int>(),
        .DisplayText = node["text"].As<std::string>(),
        .Cost = ReadBetween(node["cost"], 0, kMostGems),
        .DisplaySprite = assets.ReadSprite(node["picture"]),
        .UnlockCriteria = node["after"].List(readPrerequisite),
        .BoostType = node["effect"].As<EStatBoost>(),
        .AffectedTower = node["tower"].As<TowerType>(),
        .BoostValue = node["value"].As<float>(),
        .SinkCoinType = node.Get("currency", CurrencyType::CURRENCY_GEM),
        .treeCell = node["cell"].As<Vec2>(),
    };
    node["id"].Check(!earlier.Find(talent.UniqueID), "is taken");
    node.Check(talent.SinkCoinType != CurrencyType::NULL_, "needs a real currency");
    return talent;
}

}  // namespace

bool TalentInfoSO::IsLocked(std::span<const int> purchasedTalents) const {
    // With UnlockCriteria {3, 5} and purchases {5}, the search stops at 5 and the talent is open.
    // With no purchases it reaches the end, and the talent is locked.
    return !UnlockCriteria.empty() &&
           std::ranges::find_first_of(UnlockCriteria, purchasedTalents) == UnlockCriteria.end();
}

bool TalentInfoSO::IsBought(std::span<const int> purchasedTalents) const {
    return std::ranges::find(purchasedTalents, UniqueID) != purchasedTalents.end();
}

const TalentInfoSO* TalentsDataSO::Find(int talentId) const {
    const auto found = std::ranges::find(GameTalents, talentId, &TalentInfoSO::UniqueID);
    // Points into GameTalents, so adding a talent may leave it dangling.
    return found == GameTalents.end() ? nullptr : &*found;
}

void TalentsDataSO::FixID() {
    const auto positionOf = [this](const TalentInfoSO* talent) { return int(talent - GameTalents.data()); };
    // Prerequisites go first, while Find can still match the old ids. Ids 10, 20 and 30 become 0,
    // 1 and 2, and a prerequisite of 20 becomes 1.
    for (TalentInfoSO& talent : GameTalents) {
        for (int& id : talent.UnlockCriteria) id = positionOf(Find(id));
    }
    for (TalentInfoSO& talent : GameTalents) talent.UniqueID = positionOf(&talent);
}

TalentsDataSO ReadTalents(const ContentNode& root, const Assets& assets) {
    TalentsDataSO talents;
    for (const ContentNode& node : root.Items()) talents.GameTalents.push_back(ReadTalent(node, assets, talents));
    return talents;
}

}  // namespace Orvane::Valdrost
