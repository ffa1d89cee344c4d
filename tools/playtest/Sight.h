#pragma once

#include "game/catalog/Content.h"
#include "game/units/towers/TowerBase.h"

/// What a person could read off the screen. Nothing here changes the game.
namespace Playtest::Sight {

/// Seconds since the launch.
double Now();
/// An element of that name is on the screen.
bool Shows(std::string_view name);
/// The scene is there, and the loading screen has gone.
bool IsInMenu();
bool IsInMatch();

int Coins();
int Gems();
/// The one that is being played, or is next, counted from 1.
int ArenaNumber();
const Orvane::Valdrost::Arena& CurrentArena(const Orvane::Valdrost::Content& content);

// In a match

/// From 0; -1 before the first countdown.
int WaveIndex();
/// The number of waves in the match, as the wave counter gives it.
int WaveCount();
int EnemyCount();
/// From 0 to 1.
float KingHealth();
/// In order of placement, without the king.
std::vector<const TowerBase*> Towers();
/// Null on an empty cell.
const TowerBase* TowerAt(Vec2i cell);
Vec2i CellOf(const TowerBase& tower);

}  // namespace Playtest::Sight
