#pragma once

#include "game/units/enemies/EnemyCombatHandler.h"

class FeedbackPlayer;

namespace Orvane::Valdrost::Enemy {

/// While its shield stands, only the armour part of a hit counts, and only against the shield.
class ShieldEnemyCombatHandler final : public EnemyCombatHandler {
public:
    /// The bar is alone on its object.
    ShieldEnemyCombatHandler(const Settings& inSettings, WorldBar& inShieldBar, FeedbackPlayer* inBlockFeedback)
        : EnemyCombatHandler(inSettings), shieldBar(inShieldBar), blockFeedback(inBlockFeedback) {}

    void Init(BaseEnemyController& inController) override;
    void TakeDamage(const Damage& damage) override;

    std::optional<float> pShieldHealth() const override { return shieldHealth; }

private:
    /// What is left of the armour damage once the shield has taken its share.
    float TakeShieldDamage(float armorDamage);

    WorldBar& shieldBar;
    FeedbackPlayer* blockFeedback;
    bool isShielded = false;
    float shieldHealth = 0;
};

}  // namespace Orvane::Valdrost::Enemy
