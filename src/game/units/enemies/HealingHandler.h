#pragma once

#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost {

/// A healer's aura. Once every attack cooldown, paused or not, it gives the other enemies within the unit's attack
/// range the unit's attack damage as health.
class HealingHandler final : public Component {
public:
    explicit HealingHandler(FeedbackPlayer* inPulseFeedback) : pulseFeedback(inPulseFeedback) {}

    /// The countdown goes on from the last life.
    void Init(Enemy::BaseEnemyController& controller) { enemyController = &controller; }

    /// It holds until the next call.
    std::span<Enemy::BaseEnemyController* const> GetEnemiesInRange(float range);

private:
    void OnFrame(float deltaTime) override;
    void HealEnemiesInRadius();

    FeedbackPlayer* pulseFeedback;
    Enemy::BaseEnemyController* enemyController = nullptr;
    std::vector<Collider*> overlapping;
    std::vector<Enemy::BaseEnemyController*> enemiesInRadius;
    float cooldownTimer = 0;
};

}  // namespace Orvane::Valdrost
