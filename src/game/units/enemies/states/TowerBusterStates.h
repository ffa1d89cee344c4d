#pragma once

#include "game/units/enemies/states/ChaserStates.h"

namespace Orvane::Valdrost::Enemy {

// The states of a unit that turns from the king to the towers that it passes.

class TB_IdleState final : public IdleState {
public:
    using IdleState::IdleState;
};

/// While it is after the king, it looks round for a tower that has room for another attacker.
class TB_ChaseState final : public ChaseState {
public:
    using ChaseState::ChaseState;

    void Enter() override;
    void FrameStep(float deltaTime) override;

private:
    Vec3 CreateOffset() const override { return Vec3{0}; }
    void CheckForTowers() const;

    float detectionTimer = 0;
};

/// Strikes each time it has stood at its target for a whole cooldown.
class TB_AttackState final : public AttackState {
public:
    using AttackState::AttackState;

    void Enter() override;

private:
    void Fight(float deltaTime) override;

    float timer = 0;
};

/// Blows the unit up, with every tower in its range.
class SB_AttackState final : public AttackState {
public:
    using AttackState::AttackState;

private:
    void Fight(float deltaTime) override;
    std::span<Collider* const> GetAllTargetsInRange();

    std::vector<Collider*> targetsInRange;
};

}  // namespace Orvane::Valdrost::Enemy
