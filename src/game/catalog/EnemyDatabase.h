#pragma once

#include "game/catalog/EnemyCharacterStats.h"
#include "game/catalog/EnemyDesign.h"
#include "game/kit/EnemyType.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

#include <map>
#include <string>

namespace Orvane::Valdrost {

/// One enemy type: how it is presented, how it is built, and its numbers unless a wave brings others.
struct EnemyData {
    std::string DisplayName;
    Enemy::EnemyDesign Prefab;
    Enemy::EnemyCharacterStats Stats;
    /// On the marker that points to it off screen, and on the wave timer.
    Sprite OffscreenTracker;
    Sprite UnlockIcon;
    std::string UnlockDescription;
    /// From its feet to the HUD's health bar, in interface units.
    Vec2 EnemyOffset{0};
    /// It shows the HUD's large health bar instead of its own small one.
    bool UsesHudBar = false;
};

/// The catalogue of enemy types, from `content/enemies.json`. A type without an entry gets empty answers.
struct EnemyDatabase {
    std::map<EnemyType, EnemyData> enemyDictionary;

    const EnemyData& GetEnemyDataByType(EnemyType type) const;
    const Enemy::EnemyDesign* GetEnemyPrefab(EnemyType type) const;
    const Sprite& GetOffScreenTracker(EnemyType type) const { return GetEnemyDataByType(type).OffscreenTracker; }
    Vec2 GetEnemyOffset(EnemyType type) const { return GetEnemyDataByType(type).EnemyOffset; }
};

}  // namespace Orvane::Valdrost
