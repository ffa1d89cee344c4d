#pragma once

#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost {

/// Launches a pooled shot at one enemy on every beat. It stays on its target for as long as that is in range, and
/// then takes the enemy that came in first.
class ProjectileTower : public TowerBase {
public:
    struct Weapon {
        std::string projectileTag;
        /// Picks afresh, by its kind's rule, whenever its range changes.
        bool alwaysTargetClosestEnemy = false;
        /// Without this, a new target too is picked by its kind's rule.
        bool prioritizePioneerEnemies = true;
    };

    ProjectileTower(Settings inSettings, Weapon inWeapon)
        : TowerBase(std::move(inSettings)), weapon(std::move(inWeapon)) {}

    /// Null when it has none.
    BaseEnemyController* Target();

protected:
    void IntervalBeat() override { ShootProjectile(); }
    void TowerEnemiesUpdated() override { isChoiceDue = true; }

    void ShootProjectile() override;
    /// The kind's rule: the closest enemy, which for an ice tower must not be iced.
    virtual BaseEnemyController* GetAppropriateTarget() const;

    Weapon weapon;

private:
    void OnFrame(float deltaTime) override;

    void UpdateTarget();
    BaseEnemyController* ChooseTarget() const;

    Handle<BaseEnemyController> target;
    /// In a crowd the range changes many times a frame, and one choice serves them all.
    bool isChoiceDue = false;
};

}  // namespace Orvane::Valdrost
