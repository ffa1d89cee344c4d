/*
 * Reads the state of the running game through its services and managers, afresh at each call, so
 * the answers hold for the current frame. The queries need a launched host, and those about waves,
 * enemies, towers and the king also need the match scene to be loaded.
 */
#include "playtest/Sight.h"

#include "game/battlefield/GridManagerV2.h"
#include "game/battlefield/TowerPlacement.h"
#include "game/kit/ESceneIndex.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/GameDataManager.h"
#include "game/units/enemies/EnemyManager.h"
#include "game/waves/EnemySpawner.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"

using namespace Orvane::Valdrost;

namespace Playtest::Sight {
namespace {

// The scene root can exist while the loading screen still covers it, so both are asked.
bool IsIn(ESceneIndex scene) { return Service<World>().SceneRoot(int(scene)) && !Shows("LoadingScreen"); }

}  // namespace

double Now() { return Service<World>().Time(); }
bool Shows(std::string_view name) { return Service<ui::Screen>().Find(name) != nullptr; }
bool IsInMenu() { return IsIn(ESceneIndex::EMainMenu); }
bool IsInMatch() { return IsIn(ESceneIndex::EGameScene); }

int Coins() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::CURRENCY_COIN); }
int Gems() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::CURRENCY_GEM); }
int ArenaNumber() { return PlayerRecord().ArenaNumber(); }
const Arena& CurrentArena(const Content& content) {
    return content.levels.LevelAt(PlayerRecord().ArenaIndex()).LevelPrefab;
}

int WaveIndex() { return EnemySpawner::Instance()->CurrentWaveIndex(); }
int WaveCount() { return EnemySpawner::Instance()->WavesConfig().GetWaveCount(); }
int EnemyCount() { return int(Enemy::EnemyManager::Instance()->GetAllEnemies().size()); }

float KingHealth() {
    // The king's tower is taken without a check for null, so it must exist when this is called.
    // Health below zero counts as 0, which keeps the share from going negative.
    const TowerHealthHandler& king = *TowerHealthHandler::KingTowerInstance();
    return std::max(king.GetHealth(), 0.0f) / king.GetMaxHealth();
}

std::vector<const TowerBase*> Towers() {
    std::vector<const TowerBase*> towers;
    // The placement is looked up anew and used at once, so it must be active. The towers still
    // belong to the game: ask again after time has passed instead of keeping the pointers.
    for (const auto& entry : Service<World>().FindActive<TowerPlacement>()->OccupiedTilesMap()) {
        towers.push_back(entry.tower.Get());
    }
    return towers;
}

const TowerBase* TowerAt(Vec2i cell) { return Orvane::Helper::GridSystem::GridManagerV2::Instance()->GetTowerAt(cell); }
// The tower must stand on a cell, as its grid is read without a check.
Vec2i CellOf(const TowerBase& tower) { return tower.PlacedGrid()->GridID(); }

}  // namespace Playtest::Sight
