/*
 * Spends the player's gems in the menu through ordinary taps. Each round of ShopWithGems looks up
 * the cheapest open talent and the cheapest rune not yet owned, weighs one against the other and
 * buys at most one of them. The choices are read from the game's own records, while the purchases
 * go through Hands, so prices and ownership are looked up again after every purchase. The rounds
 * end when one of them leaves the gem count as it was.
 */
#include "playtest/GemShopper.h"

#include "game/progression/RuneTracker.h"
#include "game/save/GameDataManager.h"
#include "playtest/Sight.h"

namespace Playtest {
namespace {

/// A talent also opens the way to others, so a rune must be this much cheaper to come first.
constexpr int kTalentsFirst = 2;

// The cell is the rune's index within its rarity's list, and BuyAndEquip uses it to name the
// control to tap.
struct RuneOnSale {
    Rarity rarity;
    std::size_t cell;
    int price;
};

const TalentInfoSO* CheapestTalent(const Content& content) {
    const std::vector<int>& bought = PlayerRecord().PurchasedTalents;
    const TalentInfoSO* cheapest = nullptr;
    for (const TalentInfoSO& talent : content.talents.GameTalents) {
        if (talent.IsBought(bought) || talent.IsLocked(bought)) continue;
        // A talent for a tower that the arena has not unlocked yet would bring nothing now. The
        // tower must be in the catalogue, for the result is used unchecked.
        if (content.towers.Find(talent.AffectedTower)->unlockLevel > Sight::ArenaNumber()) continue;
        if (!cheapest || talent.Cost < cheapest->Cost) cheapest = &talent;
    }
    return cheapest;
}

std::optional<RuneOnSale> CheapestRune() {
    std::optional<RuneOnSale> cheapest;
    for (const auto& [rarity, runes] : RuneTracker::Instance()->pPlayerRuneCollection()) {
        for (std::size_t cell = 0; cell < runes.size(); ++cell) {
            const int price = runes[cell].rune->runeCost;
            // The comparison is strict, so of several runes at the same price the first one found
            // stays.
            if (!runes[cell].isOwned && (!cheapest || price < cheapest->price)) cheapest = {rarity, cell, price};
        }
    }
    return cheapest;
}

/// The most used type that has a free slot.
std::optional<TowerType> NextWearer(const Content& content, const Spending& spending) {
    std::vector<TowerType> types;
    for (const TowerStatCollection& tower : content.towers.GetUnlockedTowers(Sight::ArenaNumber())) {
        const bool hasSlot = RuneTracker::Instance()->CanEquip(tower.towerType) >= 0;
        if (hasSlot && tower.towerType != TowerType::Wall) types.push_back(tower.towerType);
    }
    // The maximum of an empty range is undefined, so the case of no wearer has to leave first.
    if (types.empty()) return std::nullopt;
    // A type that has had no coins counts as 0, and among equals the first unlocked one wins.
    return std::ranges::max(types, {}, [&](TowerType type) { return spending.contains(type) ? spending.at(type) : 0; });
}

void TapInList(Hands& hands, const std::string& name) {
    // The result can be ignored: if the control is still out of reach, the Tap that follows fails
    // the session.
    hands.ScrollTo(name);
    hands.Tap(name);
}

void Buy(Hands& hands, const TalentInfoSO& talent) {
    if (!Sight::Shows("TalentScreen")) hands.Tap("TalentsTab");
    TapInList(hands, fmt::format("TalentCell{}", talent.UniqueID));
    hands.Tap("TalentBuy");
}

void BuyAndEquip(Hands& hands, const RuneOnSale& rune, TowerType wearer) {
    if (!Sight::Shows("RuneScreen")) hands.Tap("RunesTab");
    // The wearer is chosen before the rune.
    TapInList(hands, fmt::format("RuneTower{}", NameOf(wearer)));
    hands.Tap(fmt::format("{}Runes", NameOf(rune.rarity)));
    hands.Tap(fmt::format("RuneCell{}", rune.cell));
    // The same control is tapped twice, once to buy the rune and once more to equip it.
    hands.Tap("RuneAction");
    hands.Tap("RuneAction");
}

}  // namespace

void ShopWithGems(Hands& hands, const Content& content, const Spending& spending) {
    // Starting from -1 lets the first round run. After that the loop goes on only if the last
    // round changed the gem count, so a purchase that did not come about ends it too.
    for (int gems = -1; std::exchange(gems, Sight::Gems()) != Sight::Gems();) {
        const TalentInfoSO* talent = CheapestTalent(content);
        const auto wearer = NextWearer(content, spending);
        // A rune is looked for only if some tower can wear it, so the wearer is set whenever the
        // rune is.
        const auto rune = wearer ? CheapestRune() : std::nullopt;
        // With a rune at 15, a talent at 30 comes first and one at 31 does not. If the favoured
        // one is too dear, nothing is bought, even if the gems would pay for the other: they are
        // saved for the next visit.
        if (talent && (!rune || talent->Cost <= rune->price * kTalentsFirst)) {
            if (talent->Cost <= gems) Buy(hands, *talent);
        } else if (rune && rune->price <= gems) {
            BuyAndEquip(hands, *rune, *wearer);
        }
    }
}

}  // namespace Playtest
