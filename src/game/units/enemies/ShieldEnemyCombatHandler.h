#pragma once

#include "game/units/enemies/EnemyCombatHandler.h"

class FeedbackPlayer;

namespace Orvane::Valdrost::Enemy {

/// While its shield stands, only the armour part of a hit counts, and only against the shield.
class ShieldEnemyCombatHandler final : public EnemyCombatHandler {
public:
    struct Shield {
        /// Alone on its object, which is shown while the shield stands.
        WorldBar& shieldBar;
        FeedbackPlayer* blockFeedback = nullptr;
        FeedbackPlayer* breakFeedback = nullptr;
    };

    ShieldEnemyCombatHandler(const Settings& inSettings, const Shield& inShield)
        : EnemyCombatHandler(inSettings), shield(inShield) {}

    void Init(BaseEnemyController& inController) override;
    void TakeDamage(const Damage& damage) override;

    std::optional<float> pShieldHealth() const override { return shieldHealth; }

private:
    /// What is left of the armour damage once the shield has taken its share.
    float TakeShieldDamage(float armorDamage);

    Shield shield;
    bool isShielded = false;
    float shieldHealth = 0;
};

}  // namespace Orvane::Valdrost::Enemy
