/*
 * Turns each member of a node into a loot line, its key the type and its value the count.
 */
#include "game/catalog/Loot.h"

#include "game/catalog/CheckedValues.h"

namespace Orvane::Valdrost::Enemy {

std::vector<Loot> ReadLootTable(const ContentNode& node) {
    std::vector<Loot> table;
    for (const ContentNode& line : node.Members()) {
        // The limit for coins bounds XP and gems as well.
        table.push_back({line.KeyAs<LootType>(), ReadBetween(line, 0, kMostCoins)});
    }
    return table;
}

}  // namespace Orvane::Valdrost::Enemy
