#pragma once

#include <cstddef>

/// Everything that can be announced on the event bus, each with the payload it carries.
enum class EventID {
    EVENT_TOWER_SELECTED,              // TowerType
    EVENT_ENEMY_SPAWNED,               // BaseEnemyController
    EVENT_ENEMY_DIED,                  // EnemyDeathData
    EVENT_CURRENCY_UPDATED,            // Currency
    EVENT_LOAD_SCENE_REQUEST,          // ESceneIndex
    EVENT_ON_LEVEL_UP,                 // int: the new level
    EVENT_WAVE_COMPLETED,              // WaveCompleteEventData
    EVENT_WAVE_START,                  // int: the wave's number, from 1
    EVENT_ALL_WAVES_COMPLETED,         // none
    EVENT_TOWER_UPGRADE_TRIGGERED,     // TowerType
    EVENT_TOWER_UPDATED,               // TowerType
    EVENT_LEVEL_BOOST_SELECTED,        // LevelBoostEventData
    EVENT_GAME_OVER,                   // bool: won
    EVENT_FADE_SCREEN_OUT_IN,          // float: seconds; never raised
    EVENT_GAMEPLAY_PAUSE_TOGGLE,       // bool: paused; raised only by GameplayPause
    EVENT_SPAWN_LOCATION,              // SpawnLocations
    EVENT_ENEMY_HEALTH_UI_UPDATE,      // EnemyCombatHandler
    EVENT_TOWER_PLACED,                // TowerBase
    EVENT_TOWER_INVALID_PLACEMENT,     // none
    EVENT_TOWER_DESTROYED,             // TowerBase; may come twice for one tower
    EVENT_CANON_SHOOT,                 // never raised
    CAMERA_COLLIDERS_ACTIVE,           // PanArea
    EVENT_TOWER_HEALTH_UI_UPDATE,      // TowerBase
    EVENT_ENEMY_ENAGED_TOWER,          // EnemyEngagedTowerData
    EVENT_TALENT_PURCHASED_UI_UPDATE,  // none
    EVENT_FTUE_PROGRESS,               // FTUETriggerData; none when a stage ends
    EVENT_ALL_TOWERS_UPGRADED,         // int: the control's new level
    EVENT_LEVEL_PREFAB_LOADED,         // LevelLoadedPayload
    EVENT_QUICK_MAP_SCAN,              // none
    EVENT_CREATE_WALL,                 // TowerBase
    EVENT_COMMON_PATH_CHANGE,          // the routes, by spawn point
    KING_TAKE_DAMAGE,                  // float: the damage
    EVENT_PATH_VISUAL_UPDATE,          // the routes to draw
    EVENT_CAMERA_ADJUSTMENT,           // Vec3: the follow offset
    EVENT_OPEN_TOWER_INTERACTION,      // TowerBase
    EVENT_HIDE_TOWER_OPTIONS,          // TowerBase or none
    EVENT_REMOVE_WALLS,                // TowerBase
    EVENT_TOWER_SOLD,                  // TowerBase
    NEW_TOWER_UNLOCKED,                // TowerType
    EVENT_POPULATE_TOWERS,             // the towers to place, by tile
    NEW_ENEMY_UNLOCKED,                // EnemyType
    EVENT_TOGGLE_PATH_VISUALS,         // bool: shown
    EVENT_WAVE_COUNTDOWN_SKIPPED,      // none
    EVENT_WAVE_SPAWN_START,            // none
    EVENT_TOWER_UPGRADED,              // TowerBase
    EVENT_RESTART_GAME_REQUEST,        // bool: the whole level
    EVENT_RUNE_PURCHASED,              // PlayerRune
    EVENT_SPEICAL_TILE_ACTIVE,         // TileType
};

inline constexpr std::size_t kEventCount = std::size_t(EventID::EVENT_SPEICAL_TILE_ACTIVE) + 1;
