#pragma once

/// The game's physics layers. Layers 0 (the default) and 2 (ignored by ordinary casts) are the platform's.
namespace Orvane::Valdrost::Layers {

inline constexpr int kWalkableTile = 6;
inline constexpr int kBlockedTile = 7;
/// A free tile with a dragged tower over it.
inline constexpr int kVirtualBlock = 8;
/// Stands in front of tiles to keep the tutorial's towers off them.
inline constexpr int kPlacementBlocker = 9;
/// The body of a tower, the king's included.
inline constexpr int kTower = 10;
inline constexpr int kTroop = 11;
inline constexpr int kGroundEnemy = 12;
inline constexpr int kFlyingEnemy = 13;
/// Triggers that watch for enemies: tower ranges and special tiles.
inline constexpr int kEnemySensor = 14;
inline constexpr int kTowerShot = 15;
inline constexpr int kEnemyShot = 16;
/// For colliders tagged "Destroy", which take a shot out of play. No arena needs one: every shot ends by itself.
inline constexpr int kShotCatcher = 17;

/// Tells the physics which of these layers hear of each other. Casts and overlaps need no pairing.
void PairUp();

}  // namespace Orvane::Valdrost::Layers
