#pragma once

#include "game/combat/IDamageable.h"

#include <string>

class Animator;
class FeedbackPlayer;
class TowerBase;
class WorldBar;

namespace ui {
class Label;
}

namespace Orvane::Valdrost {

/// The health of the tower on the same object. At 0 the tower falls; if it is the king, the match is lost.
/// Until `Init` it is not alive, so a tower that is being dragged cannot be hurt.
class TowerHealthHandler final : public IDamageable {
public:
    static constexpr std::string_view TAG_ANIM_DEATH_KING = "kingTowerBroken";

    struct Settings {
        /// Alone on its object, which is shown and hidden.
        WorldBar& TowerHealthBar;
        bool IsKingTower = false;
        /// The king's.
        Animator* animator = nullptr;
        FeedbackPlayer* healFeedback = nullptr;
    };

    explicit TowerHealthHandler(const Settings& inSettings) : settings(inSettings) {}

    /// The king's, from the king's start call on.
    static TowerHealthHandler* KingTowerInstance() { return kingTowerInstance.Get(); }

    /// A first call fills it, or gives the king the health of the checkpoint. Later calls keep the fraction.
    void Init(float newMaxHealth);

    void TakeDamage(const Damage& damage) override;
    /// From an enemy that has walked in.
    void TakeDamage(float amount);
    void Heal(float amount) override;
    void HealWithFeedback(float amount);
    /// No hit counts from now on.
    void MakeInvulnerable() { isInvulnerable = true; }

    /// Keeps the label up to date with the health, as a whole number after the prefix.
    void ShowHealthOn(ui::Label& label, std::string prefix = {});
    /// Where the king's last words go when he falls, however he falls. Without it they replace his health.
    void ShowLastWordsOn(ui::Label& label);

    FactionTypes Faction() const override { return FactionTypes::PLAYER; }
    bool IsAlive() const override { return currentHealth > 0; }
    float GetHealth() const override { return currentHealth; }
    float GetMaxHealth() const override { return _maxHealth; }
    TowerBase& Tower() const;

private:
    static constexpr float kUninitialised = -1;

    float StartingHealth(float newMaxHealth) const;
    /// True when this took the last of its health.
    bool Hurt(float amount);
    void Die();
    void UpdateHealthText();
    void WriteHealthText() const;
    void WriteLastWords() const;
    void ShowBar(bool shown) const;

    static inline Handle<TowerHealthHandler> kingTowerInstance;

    Settings settings;
    Handle<ui::Label> healthText, lastWordsText;
    std::string healthPrefix;
    float currentHealth = kUninitialised;
    float _maxHealth = 0;
    bool isInvulnerable = false;
};

}  // namespace Orvane::Valdrost
