#pragma once

#include <string_view>

namespace Orvane::Valdrost {

/// Values of `SceneObject::tag` that mean something to the game.
struct ProjectConstants {
    static constexpr std::string_view EnemyTag = "Enemy";
    static constexpr std::string_view TowerTag = "Tower";
    static constexpr std::string_view KingTowerTag = "KingTower";
    static constexpr std::string_view DestoryTag = "Destroy";
};

}  // namespace Orvane::Valdrost
