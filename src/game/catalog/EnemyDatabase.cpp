/*
 * Looks enemy types up in the map; an unknown type yields one shared empty record, static so that
 * the returned reference stays valid.
 */
#include "game/catalog/EnemyDatabase.h"

namespace Orvane::Valdrost {

const EnemyData& EnemyDatabase::GetEnemyDataByType(EnemyType type) const {
    static const EnemyData kNone;
    const auto found = enemyDictionary.find(type);
    return found == enemyDictionary.end() ? kNone : found->second;
}

// Null tells a missing type apart from one whose design merely holds default values.
const Enemy::EnemyDesign* EnemyDatabase::GetEnemyPrefab(EnemyType type) const {
    return enemyDictionary.contains(type) ? &GetEnemyDataByType(type).Prefab : nullptr;
}

}  // namespace Orvane::Valdrost
