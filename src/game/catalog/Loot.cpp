#include "game/catalog/Loot.h"

#include "platform/storage/ContentNode.h"

namespace Orvane::Valdrost::Enemy {

std::vector<Loot> ReadLootTable(const ContentNode& node) {
    std::vector<Loot> table;
    for (const ContentNode& line : node.Members()) {
        table.push_back({line.KeyAs<LootType>(), line.As<int>()});
        line.Check(table.back().DropCount >= 0, "must not be negative");
    }
    return table;
}

}  // namespace Orvane::Valdrost::Enemy
