#pragma once

#include "playtest/GemShopper.h"
#include "playtest/Planner.h"
#include "playtest/Player.h"

namespace Playtest {

/// Mazes, mixes towers by what the waves bring, upgrades, and spends its gems. Of the waves it knows only what the
/// screen has shown it, in this match and in earlier ones. It never sells, and has favourites that change with the
/// seed and from match to match, so a careful person can do better.
class GoodPlayer final : public Player {
public:
    explicit GoodPlayer(Session& inSession) : Player(inSession), memory(inSession.content) {}

private:
    void SpendGems() override { ShopWithGems(hands, session.content, spending); }
    void BeginMatch() override;
    bool TakeTurn() override;
    int ChooseBoost() override;

    std::optional<Purchase> ChoosePurchase() const;
    bool Make(Purchase& purchase);
    float WorthOf(const LevelBoostData& boost) const;

    Habits habits;
    Memory memory;
    Spending spending;
    /// What it saves for, or the rest of a line of walls, and when it was chosen.
    std::optional<Purchase> plan;
    double planTime = 0;
};

}  // namespace Playtest
