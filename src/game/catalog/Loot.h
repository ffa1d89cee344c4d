#pragma once

#include "platform/core/EnumNames.h"

#include <vector>

class ContentNode;

namespace Orvane::Valdrost::Enemy {

enum class LootType { XP, COIN, GEMS };

constexpr auto EnumNames(LootType) { return NameList("XP", "COIN", "GEMS"); }

/// One line of what an enemy or a wave pays.
struct Loot {
    LootType Type = LootType::XP;
    int DropCount = 0;
};

/// Reads `{"COIN": 5, "XP": 1}`.
std::vector<Loot> ReadLootTable(const ContentNode& node);

}  // namespace Orvane::Valdrost::Enemy
