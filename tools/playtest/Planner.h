#pragma once

#include "playtest/Defence.h"

#include <map>

namespace Playtest {

/// Something that coins can buy.
struct Purchase {
    enum class Kind { Build, Upgrade, UpgradeType, UpgradeAll };

    Kind kind = Kind::Build;
    TowerType type = TowerType::None;
    /// One, or a line of walls, or none for the upgrades of many towers.
    std::vector<Vec2i> cells;
    int price = 0;
};

/// What the good player knows beyond the field.
struct Habits {
    /// A factor on what a type seems worth.
    std::map<TowerType, float> liking;
    /// The uses so far of the two controls whose prices rise.
    int typeUpgrades = 0, allUpgrades = 0;
    /// Towers that could not be tapped.
    std::vector<Vec2i> hidden;
};

/// Looks at the match as it stands, tries out every tower, line of walls and upgrade in its mind, and picks the one
/// that takes away the most risk for its price. That may be one to save up for.
class Planner {
public:
    Planner(const Content& inContent, const Habits& inHabits, const Memory& memory);

    std::optional<Purchase> BestPurchase();
    /// A tower of that type as near to the king as it can stand.
    std::optional<Purchase> BesideTheKing(TowerType type) const;

private:
    void ConsiderTowersOn(Vec2i cell);
    void ConsiderWallsFrom(Vec2i start, Vec2i direction);
    void ConsiderUpgrade(Purchase purchase);
    void Consider(Purchase purchase, float newRisk);

    const Post* PostOn(Vec2i cell) const;
    bool IsEmpty(Vec2i cell) const { return arena.map.At(cell).ground == Ground::Free && !PostOn(cell); }
    Routes RoutesWith(std::vector<Vec2i> cells) const;
    Defence DefenceOf(const std::vector<Post>& towers) const;
    const TowerStat& StatOf(const Post& post) const { return stats.at(post.type).at(std::size_t(post.level)); }

    const Content& content;
    const Habits& habits;
    const Arena& arena;
    /// Each type's numbers by level, with the player's bonuses.
    const std::map<TowerType, std::vector<TowerStat>> stats;
    const std::vector<Threat> threats;
    const std::vector<Post> posts;
    const Routes routes;
    const Defence defence;
    const float risk;

    std::optional<Purchase> best;
    float bestWorth = 0;
};

}  // namespace Playtest
