/*
 * Reads the arenas and decides where towers may stand. ReadArena works in steps that lean on each
 * other: the map gives the gate count, the count serves the exempt gates and the waves, and the
 * towers are placed on the map before the routes are tested. IsFree and AreRoutesOpen take the
 * standing towers as an argument instead of using the arena's own, so they can also answer for
 * another set of towers.
 */
#include "game/catalog/LevelDataSO.h"

#include "game/catalog/CheckedValues.h"
#include "platform/navigation/NodeGrid.h"
#include "platform/storage/ContentFolder.h"

#include <fmt/core.h>

namespace Orvane::Valdrost {
namespace {

PreplacedTowerData ReadTower(const ContentNode& node, const Arena& arena, const TowerLevelData& towers) {
    const Vec2i cell{node["column"].As<int>(), node["row"].As<int>()};
    const auto type = node["type"].As<TowerType>();
    const int level = node.Get("level", 1);
    // The type is checked before the level, whose upper limit depends on it.
    node["type"].Check(towers.Find(type) && type != TowerType::King, "is no tower that can be placed");
    node.Check(level >= 1 && level <= towers.GetTowerStatsCount(type), "has a level that its type lacks");
    // The arena holds just the towers read so far, so of two on one tile the second is refused.
    node.Check(arena.IsFree(cell, arena.towers), "does not stand on a free tile");
    // Levels count from 1 in the content and from 0 in the game: level 3 is stored as index 2.
    return {cell, type, level - 1};
}

}  // namespace

bool Arena::IsFree(Vec2i cell, const std::vector<PreplacedTowerData>& standing) const {
    return map.At(cell).ground == Ground::Free && std::ranges::count(standing, cell, &PreplacedTowerData::cell) == 0;
}

bool Arena::AreRoutesOpen(const std::vector<PreplacedTowerData>& standing) const {
    // The grid is made anew for each call from the ground alone, and the towers are then cut out
    // of it, so nothing carries over from an earlier test.
    NodeGrid nodes{map.size};
    for (Vec2i cell{0}; cell.y < map.size.y; ++cell.y) {
        for (cell.x = 0; cell.x < map.size.x; ++cell.x) nodes.SetWalkable(cell, map.At(cell).IsWalkable());
    }
    for (const PreplacedTowerData& tower : standing) nodes.SetWalkable(tower.cell, false);

    for (std::size_t gate = 0; gate < map.gates.size(); ++gate) {
        // A gate's index is its SpawnLocations value. With two gates and the second exempt, only
        // gate 0 needs a way to the king.
        const bool isExempt = std::ranges::count(exemptGates, static_cast<SpawnLocations>(gate)) > 0;
        if (!isExempt && !nodes.AreConnected(map.gates[gate], map.king)) return false;
    }
    return true;
}

Arena ReadArena(const ContentNode& node, const TowerLevelData& towers, const EnemyDatabase& enemies) {
    Arena arena{.name = node["name"].As<std::string>(),
                .land = node["land"].As<Land>(),
                .map = ReadArenaMap(node["map"]),
                .StartCurrencyValue = ReadBetween(node["coins"], 0, kMostCoins)};

    const int gateCount = int(arena.map.gates.size());
    if (const auto exempt = node.Find("exemptGates")) {
        arena.exemptGates = exempt->List([&](const ContentNode& gate) { return ReadGate(gate, gateCount); });
    }
    if (const auto placed = node.Find("towers")) {
        // Towers are added one at a time because ReadTower tests each against those already in the
        // list.
        for (const ContentNode& tower : placed->Items()) arena.towers.push_back(ReadTower(tower, arena, towers));
    }
    // Must follow both the exemptions and the towers, as the test uses the two together.
    node["map"].Check(arena.AreRoutesOpen(arena.towers), "has a gate that is not exempt and has no way to the king");
    arena.waves = ReadWaves(node, gateCount, enemies);
    return arena;
}

LevelDataSO ReadLevels(const ContentFolder& folder, const TowerLevelData& towers, const EnemyDatabase& enemies) {
    LevelDataSO levels;
    for (const std::string& path : folder.List("arenas", ".json")) {
        // The list does not yet hold this arena, so its size plus one gives the arena's number,
        // from 1.
        levels.LevelPrefabMap.push_back({.DisplayImage = {fmt::format("arena:{}", levels.LevelPrefabMap.size() + 1)},
                                         .LevelPrefab = folder.Open(path).Read([&](const ContentNode& node) {
                                             return ReadArena(node, towers, enemies);
                                         })});
    }
    // LevelAt takes the index modulo the size, which would divide by zero on an empty list.
    if (levels.LevelPrefabMap.empty()) throw ContentError("arenas: there is no arena");
    return levels;
}

}  // namespace Orvane::Valdrost
