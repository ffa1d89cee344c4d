/*
 * Each turn either gives up at once, for want of coins or of a spot, or builds one archer on a
 * cell drawn at random from those beside a walking route.
 */
#include "playtest/NaivePlayer.h"

#include "playtest/Routes.h"
#include "playtest/Sight.h"

namespace Playtest {

bool NaivePlayer::TakeTurn() {
    if (Sight::Coins() < session.content.towers.GetCostByType(TowerType::Archer, 0)) return false;
    const Arena& arena = Sight::CurrentArena(session.content);
    std::vector<Vec2i> built;
    for (const TowerBase* tower : Sight::Towers()) built.push_back(Sight::CellOf(*tower));
    const Routes routes{arena, built};

    std::vector<Vec2i> beside;
    for (std::size_t gate = 0; gate < arena.map.gates.size(); ++gate) {
        for (const Vec2i onRoute : routes.From(gate)) {
            for (const Vec2i side : {Vec2i{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const Vec2i cell = onRoute + side;
                const bool isFree = arena.map.At(cell).ground == Ground::Free && !Sight::TowerAt(cell);
                // A cell that borders several route cells is listed once for each, so it is drawn
                // more often. Cells that the route touches are left out, as a tower there would
                // turn it.
                if (isFree && !routes.Touch(cell)) beside.push_back(cell);
            }
        }
    }
    if (beside.empty()) return false;
    hands.Build(TowerType::Archer, beside[random.Below(int(beside.size()))]);
    return true;
}

}  // namespace Playtest
