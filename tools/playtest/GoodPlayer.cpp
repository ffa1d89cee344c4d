/*
 * Plays a match by holding one plan at a time: TakeTurn lets Memory look at the field, asks a
 * Planner for a purchase, waits until the coins suffice and then carries it out through Hands. A
 * plan with cells is worked off one cell a turn, and one without cells is an upgrade of a whole
 * type or of all towers. Habits and the plan start afresh in BeginMatch, while the spending lasts
 * from match to match, because the gem shopping reads it.
 */
#include "playtest/GoodPlayer.h"

#include "game/kit/GameplayPause.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "playtest/Sight.h"

namespace Playtest {
namespace {

/// How far a match's liking for a type may lie from 1.
constexpr float kWhim = 0.2f;
/// Seconds for which it saves up before it thinks again.
constexpr double kResolve = 4;
/// Below this share of his health, the king gets a shrine.
constexpr float kKingInDanger = 0.5f;

/// About what the standing towers of a type, or all of them, have cost.
float InvestedIn(TowerType type) {
    // Worked back from what the towers would sell for: one that sells for 50 counts as 70 coins.
    float coins = 0;
    for (const TowerBase* tower : Sight::Towers()) {
        if (type == TowerType::All || type == tower->pTowerType()) coins += float(tower->Stats().SellCost) * 1.4f;
    }
    return coins;
}

}  // namespace

void GoodPlayer::BeginMatch() {
    habits = {};
    memory.BeginMatch();
    plan.reset();
    for (const TowerStatCollection& tower : session.content.towers.GetUnlockedTowers(Sight::ArenaNumber())) {
        // Draws a factor between 0.8 and 1.2 for each unlocked type. ChoosePurchase also takes a
        // type's presence here as the sign that it is unlocked.
        habits.liking[tower.towerType] = random.Range(1 - kWhim, 1 + kWhim);
    }
}

// Returns true if it tried something, even if that failed, and false if it is saving or has no
// plan.
bool GoodPlayer::TakeTurn() {
    memory.Look();
    // A plan that cannot be paid for is dropped after four seconds, as the waves may call for
    // something else by then.
    if (!plan || Sight::Now() > planTime + kResolve) {
        plan = ChoosePurchase();
        planTime = Sight::Now();
    }
    if (!plan || plan->price > Sight::Coins()) return false;

    // Make lowers the price of a plan with cells, so it is read beforehand.
    const int price = plan->price;
    const bool isMade = Make(*plan);
    if (isMade) spending[plan->type] += price;
    // The rest of a line gets another four seconds before it is thought over.
    planTime = Sight::Now();
    if (!isMade || plan->cells.empty()) plan.reset();
    return true;
}

std::optional<Purchase> GoodPlayer::ChoosePurchase() const {
    Planner planner{session.content, habits, memory};
    // The king gets a shrine ahead of all else, but just while none is standing. If there is no
    // place beside him, the ordinary choice follows.
    const bool needsShrine = Sight::KingHealth() < kKingInDanger && habits.liking.contains(TowerType::Healing) &&
                             InvestedIn(TowerType::Healing) == 0;
    const auto shrine = needsShrine ? planner.BesideTheKing(TowerType::Healing) : std::nullopt;
    return shrine ? shrine : planner.BestPurchase();
}

// Carries out one step and takes it off the purchase, so that what remains is the rest of the
// plan.
bool GoodPlayer::Make(Purchase& purchase) {
    if (purchase.cells.empty()) {
        const bool isForAll = purchase.kind == Purchase::Kind::UpgradeAll;
        const bool isMade = isForAll ? hands.TryTap("UpgradeAll") : hands.UpgradeType(purchase.type);
        if (isMade) ++(isForAll ? habits.allUpgrades : habits.typeUpgrades);
        return isMade;
    }

    const Vec2i cell = purchase.cells.front();
    // Takes off one cell's share while the cell still counts, or the last one would divide by
    // zero. A price of 100 for three cells goes to 67, 34 and 0.
    purchase.price -= purchase.price / int(purchase.cells.size());
    purchase.cells.erase(purchase.cells.begin());
    if (purchase.kind == Purchase::Kind::Build) return hands.Build(purchase.type, cell);
    if (hands.Upgrade(cell)) return true;
    // While the game is paused, a popup may be what got in the way. Otherwise the tower counts as
    // one that a finger cannot reach.
    if (!GameplayPause::IsPaused()) habits.hidden.push_back(cell);
    return false;
}

// The cards are named Boost0, Boost1 and so on, so the number of worths found so far is also the
// next card's number. A card is matched to its data by its description, which must therefore
// appear in the catalogue word for word. With no cards the answer is 0.
int GoodPlayer::ChooseBoost() {
    const std::vector<LevelBoostData>& boosts = session.content.boosts.BoostData;
    std::vector<float> worths;
    while (const ui::Rect* card = Service<ui::Screen>().Find(fmt::format("Boost{}", worths.size()))) {
        const std::string& text = card->Object().FindChild("Description")->Get<ui::Label>().Text();
        worths.push_back(WorthOf(*std::ranges::find(boosts, text, &LevelBoostData::DescriptionText)));
    }
    return int(std::ranges::max_element(worths) - worths.begin());
}

/// In coins. A percentage also counts for the towers still to come.
float GoodPlayer::WorthOf(const LevelBoostData& boost) const {
    // Three kinds of worth are brought to coins: an amount of coins counts as it is, health counts
    // tenfold but only while the king is in danger, and 10 percent on towers worth 400 coins comes
    // to 60.
    const float amount = boost.BoostOnLevel.front();
    switch (boost.BoostType) {
        case EStatBoost::EAddCoins: return amount;
        case EStatBoost::EBoostHealth: return Sight::KingHealth() < kKingInDanger ? amount * 10 : 0;
        default: return amount / 100 * InvestedIn(boost.AffectedTowers) * 1.5f;
    }
}

}  // namespace Playtest
