/*
 * Scores possible purchases by the risk they take away per coin and keeps the best one. The
 * constructor takes a snapshot of the field, its towers, routes and risk, and the trials work on
 * copies of it, so nothing here touches the game. BestPurchase goes through the candidates; the
 * Consider methods work out the risk that each would leave, and Consider compares it with the best
 * so far. The snapshot does not follow the match and the best is not reset, so a planner serves
 * one decision.
 */
#include "playtest/Planner.h"

#include "game/units/towers/TowerBonuses.h"
#include "playtest/Sight.h"

namespace Playtest {

using Kind = Purchase::Kind;

namespace {

/// The time that one drag or tap takes, in coins.
constexpr float kEffort = 4;
/// Each coin that is still to be earned counts this much on top of the price.
constexpr float kImpatience = 0.4f;
/// Each tower of a type makes the next one seem this much dearer, since a mix meets surprises better.
constexpr float kBoredom = 0.08f;

// Levels are appended in table order, so a post's level is the index of its numbers in the vector
// of its type. StatOf relies on that.
std::map<TowerType, std::vector<TowerStat>> StatsWithBonuses(const TowerLevelData& table) {
    std::map<TowerType, std::vector<TowerStat>> stats;
    for (const TowerStatCollection& tower : table.towerStatCollections) {
        for (const TowerStat& level : tower.towerStatCollection) {
            stats[tower.towerType].push_back(WithBonuses(tower.towerType, level));
        }
    }
    return stats;
}

std::vector<Post> StandingTowers() {
    std::vector<Post> posts;
    for (const TowerBase* tower : Sight::Towers()) {
        posts.push_back({Sight::CellOf(*tower), tower->pTowerType(), tower->CurrentLevel()});
    }
    return posts;
}

}  // namespace

// Members are initialised in the order of their declaration in the class, and that order matters:
// RoutesWith reads arena and posts, DefenceOf reads content, arena, threats and stats, and the
// risk needs both routes and defence.
Planner::Planner(const Content& inContent, const Habits& inHabits, const Memory& memory)
    : content(inContent),
      habits(inHabits),
      arena(Sight::CurrentArena(content)),
      stats(StatsWithBonuses(content.towers)),
      threats(SizeUpThreats(content, memory)),
      posts(StandingTowers()),
      routes(RoutesWith({})),
      defence(DefenceOf(posts)),
      risk(defence.Risk(routes)) {}

std::optional<Purchase> Planner::BestPurchase() {
    for (int row = 0; row < arena.map.size.y; ++row) {
        for (int column = 0; column < arena.map.size.x; ++column) {
            ConsiderTowersOn({column, row});
            for (const Vec2i direction : {Vec2i{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                ConsiderWallsFrom({column, row}, direction);
        }
    }
    for (const Post& post : posts) {
        // Only the single upgrade is skipped for a hidden tower. The upgrades of many towers below
        // carry no cells and still count it.
        if (std::ranges::count(habits.hidden, post.cell) > 0) continue;
        // A tower at its top level may come through here too; ConsiderUpgrade finds nothing to
        // raise and drops it.
        ConsiderUpgrade({Kind::Upgrade, post.type, {post.cell}, StatOf(post).UpgradeCost});
    }
    // The price rises by the base cost with each use: at a base of 50 and after two uses it is 50
    // * 3 = 150.
    const int typePrice = content.hud.upgradeByType.upgradeCost * (1 + habits.typeUpgrades);
    for (const auto& [type, liking] : habits.liking) ConsiderUpgrade({Kind::UpgradeType, type, {}, typePrice});
    const int allPrice = content.hud.upgradeAll.upgradeData.GetCostForLevel(habits.allUpgrades);
    if (allPrice != IGUpgradeData::kExhausted) ConsiderUpgrade({Kind::UpgradeAll, TowerType::All, {}, allPrice});
    return best;
}

// Takes the first side in the list that is empty and leaves the routes open, without weighing risk
// or asking whether the coins suffice. The cell at {0, 1} from the king is not tried.
std::optional<Purchase> Planner::BesideTheKing(TowerType type) const {
    for (const Vec2i side : {Vec2i{0, -1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}) {
        const Vec2i cell = arena.map.king + side;
        if (!IsEmpty(cell) || !RoutesWith({cell}).AreOpen()) continue;
        return Purchase{Kind::Build, type, {cell}, stats.at(type).front().TowerCost};
    }
    return std::nullopt;
}

void Planner::ConsiderTowersOn(Vec2i cell) {
    const Post* standing = PostOn(cell);
    // A wall may be built over by another type. Any other tower rules the cell out, and so does
    // ground that is not free.
    if (standing ? standing->type != TowerType::Wall : !IsEmpty(cell)) return;
    // The search for routes is repeated only when the cell touches one; elsewhere a tower leaves
    // the walkers' ways as they are.
    const Routes newRoutes = routes.Touch(cell) ? RoutesWith({cell}) : routes;
    if (!newRoutes.AreOpen()) return;
    for (const auto& [type, liking] : habits.liking) {
        if (standing && type == TowerType::Wall) continue;
        const Post post{cell, type};
        Defence stronger = defence;
        stronger.Add(post, StatOf(post));
        Consider({Kind::Build, type, {cell}, StatOf(post).TowerCost}, stronger.Risk(newRoutes));
    }
}

// Grows one line cell by cell until something stands in the way, and offers each length of it as a
// purchase of its own. Three cells cost three times the first level's price of a wall.
void Planner::ConsiderWallsFrom(Vec2i start, Vec2i direction) {
    // A line that does not start against something is simply walked around.
    if (IsEmpty(start - direction) || !habits.liking.contains(TowerType::Wall)) return;
    Purchase line{Kind::Build, TowerType::Wall};
    bool turnsARoute = false;
    for (Vec2i cell = start; IsEmpty(cell); cell += direction) {
        line.cells.push_back(cell);
        line.price += stats.at(TowerType::Wall).front().TowerCost;
        turnsARoute |= routes.Touch(cell);
        // Until the line touches a route it changes no way and so no risk, but its cells and price
        // still add up for the longer lines.
        if (!turnsARoute) continue;
        const Routes newRoutes = RoutesWith(line.cells);
        // A longer line only blocks more cells, so it cannot open again what this one has closed.
        if (!newRoutes.AreOpen()) return;
        Consider(line, defence.Risk(newRoutes));
    }
}

// Raises the matching towers of a copy by one level and sums their defence anew, since the old sum
// holds them at their old levels. With a cell given only the tower there is meant, otherwise those
// of the type, or all. The routes stay, as no tower is added.
void Planner::ConsiderUpgrade(Purchase purchase) {
    std::vector<Post> upgraded = posts;
    bool changesAny = false;
    for (Post& post : upgraded) {
        const bool isOfType = purchase.type == TowerType::All || purchase.type == post.type;
        const bool isMeant = purchase.cells.empty() ? isOfType : purchase.cells.front() == post.cell;
        // Levels count from 0: with three of them, level 2 is the last, and 2 + 1 >= 3 skips the
        // tower.
        if (!isMeant || post.level + 1 >= std::ssize(stats.at(post.type))) continue;
        ++post.level;
        changesAny = true;
    }
    if (changesAny) Consider(std::move(purchase), DefenceOf(upgraded).Risk(routes));
}

// Turns a purchase into one number, the risk removed per coin of felt cost. With 40 coins in hand,
// a tower for 100 lacks 60 and costs 100 + 4 + 0.4 * 60 = 128; two standing towers of its type
// make that 128 * 1.16 = 148.48.
void Planner::Consider(Purchase purchase, float newRisk) {
    const float shortfall = float(std::max(purchase.price - Sight::Coins(), 0));
    float cost = float(purchase.price) + kEffort * float(purchase.cells.size()) + kImpatience * shortfall;
    if (purchase.kind == Kind::Build && purchase.type != TowerType::Wall) {
        cost *= 1 + kBoredom * float(std::ranges::count(posts, purchase.type, &Post::type));
    }
    const auto liking = habits.liking.find(purchase.type);
    const float worth = (risk - newRisk) / cost * (liking == habits.liking.end() ? 1 : liking->second);
    // The best starts at 0, so a purchase that does not lower the risk is not taken, and
    // BestPurchase may give nothing. On a tie the earlier candidate stays.
    if (worth <= bestWorth) return;
    bestWorth = worth;
    best = std::move(purchase);
}

// The pointer leads into posts, which is const and so stays put as long as the planner lives.
const Post* Planner::PostOn(Vec2i cell) const {
    const auto found = std::ranges::find(posts, cell, &Post::cell);
    return found == posts.end() ? nullptr : &*found;
}

Routes Planner::RoutesWith(std::vector<Vec2i> cells) const {
    for (const Post& post : posts) cells.push_back(post.cell);
    return {arena, cells};
}

Defence Planner::DefenceOf(const std::vector<Post>& towers) const {
    Defence sum{content, arena, threats};
    for (const Post& post : towers) sum.Add(post, StatOf(post));
    return sum;
}

}  // namespace Playtest
