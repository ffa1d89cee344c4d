#pragma once

#include "game/units/towers/TowerBase.h"

class ParticleSystem;

namespace Orvane::Valdrost {

/// Stays on one enemy and burns, on quick beats, either that one or everything in the area that it is facing.
class DotAoETower final : public TowerBase {
public:
    struct Weapon {
        /// Turns the area's object, whose scale grows by `scaleOffset` for each unit of the level's radius.
        LookAtTransform& AoEPivot;
        const Collider& AoECollider;
        Vec3 scaleOffset{0};
        bool isSingleTarget = false;
        /// Alone on its object, which moves to the muzzle of each level's model.
        ParticleSystem* flameMouth = nullptr;
    };

    DotAoETower(Settings inSettings, const Weapon& inWeapon)
        : TowerBase(std::move(inSettings)), weapon(inWeapon), initialScale(Area().LocalScale()) {}

    /// Whether it is burning anything, when that changes.
    Signal<bool> OnAttackStatusChanged;

    void InitTower() override;
    /// Null when it has none.
    BaseEnemyController* Target() const { return target.Get(); }
    Vec3 MuzzlePosition() const { return Model().muzzle.Position(); }

private:
    /// Of the flame effect as it is authored.
    static constexpr float kFlameLength = 11;

    void IntervalBeat() override;
    void EndIntervalBeat() override { SetAttacking(false); }
    void TowerEnemiesUpdated() override;

    SceneObject& Area() const { return weapon.AoEPivot.rotateTransform; }
    void SetAttacking(bool attacking);
    void Burn();

    Weapon weapon;
    Vec3 initialScale;
    Handle<BaseEnemyController> target;
    bool isAttacking = false;
};

}  // namespace Orvane::Valdrost
