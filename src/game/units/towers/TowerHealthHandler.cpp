/*
 * Carries a hit from TakeDamage through Hurt to Die, and keeps the bar, the label and the
 * listeners in step with the health. Hurt reports the killing blow, and Die then sends an ordinary
 * tower to its fall and the king to the game over event. Init must come first, since hits and
 * healing are ignored until then.
 */
#include "game/units/towers/TowerHealthHandler.h"

#include "game/kit/AudioHandler.h"
#include "game/save/GameDataManager.h"
#include "game/units/towers/TowerBase.h"
#include "platform/ui/Label.h"
#include "platform/visual/WorldBar.h"

#include <fmt/format.h>

namespace Orvane::Valdrost {

TowerBase& TowerHealthHandler::Tower() const { return Object().Get<TowerBase>(); }

void TowerHealthHandler::Init(float newMaxHealth) {
    if (settings.IsKingTower) kingTowerInstance = this;
    // Goes before _maxHealth is replaced, because the kept fraction is measured against the old
    // maximum: 60 of 100 becomes 90 of 150.
    currentHealth = StartingHealth(newMaxHealth);
    _maxHealth = newMaxHealth;
    settings.TowerHealthBar.ResetProgress(GetHealthPercentage());
    UpdateHealthText();
    ShowBar(settings.IsKingTower);
}

float TowerHealthHandler::StartingHealth(float newMaxHealth) const {
    if (currentHealth != kUninitialised) return GetHealthPercentage() * newMaxHealth;
    if (!settings.IsKingTower) return newMaxHealth;

    // A save can hold anything, a value that is not a number included.
    const auto& checkpoint = PlayerRecord().LastWaveData;
    const float saved = checkpoint.KingTowerHealth;
    // Comparisons with a value that is not a number are false, so it ends in full health. With a
    // maximum of 500, a saved 320 is taken, while 0 or 700 gives 500.
    return checkpoint.HasCheckpoint() && saved > 0 && saved <= newMaxHealth ? saved : newMaxHealth;
}

void TowerHealthHandler::TakeDamage(const Damage& damage) {
    if (Hurt(damage.Value)) Die();
}

void TowerHealthHandler::TakeDamage(float amount) {
    if (Hurt(amount)) Die();
}

bool TowerHealthHandler::Hurt(float amount) {
    // Later hits on a fallen tower stop here, so they do not run Die again.
    if (!IsAlive() || isInvulnerable) return false;
    currentHealth = std::max(currentHealth - amount, 0.0f);
    OnHealthChanged.Raise(*this, currentHealth);
    ShowBar(true);
    UpdateHealthText();
    if (IsAlive() && !settings.IsKingTower)
        EventController::TriggerEvent(EventID::EVENT_TOWER_HEALTH_UI_UPDATE, Tower());
    return !IsAlive();
}

void TowerHealthHandler::Die() {
    OnDeath.Raise(*this);
    if (!settings.IsKingTower) return Tower().Fall();

    AudioHandler::PlayTowerDestructionAudio();
    WriteLastWords();
    if (settings.animator) settings.animator->Play(TAG_ANIM_DEATH_KING);
    EventController::TriggerEvent(EventID::EVENT_GAME_OVER, false);
}

void TowerHealthHandler::Heal(float amount) {
    if (!IsAlive()) return;
    currentHealth += amount;
    // Healing 90 of 100 by 20 ends at 100. An ordinary tower's bar is then put away until the next
    // hit, while the king's stays.
    if (currentHealth > _maxHealth) {
        currentHealth = _maxHealth;
        ShowBar(settings.IsKingTower);
    }
    UpdateHealthText();
    EventController::TriggerEvent(EventID::EVENT_TOWER_HEALTH_UI_UPDATE, Tower());
}

void TowerHealthHandler::HealWithFeedback(float amount) {
    Heal(amount);
    PlayIfSet(settings.healFeedback);
}

void TowerHealthHandler::ShowHealthOn(ui::Label& label, std::string prefix) {
    healthText = label;
    healthPrefix = std::move(prefix);
    // Bypasses UpdateHealthText, which would play the hit feedback just for attaching a label.
    // Before Init there is no health to show, and Init writes it.
    if (currentHealth != kUninitialised) WriteHealthText();
}

void TowerHealthHandler::UpdateHealthText() {
    WriteHealthText();
    Tower().PlayHitFeedback();
    settings.TowerHealthBar.SetProgress(GetHealthPercentage());
}

void TowerHealthHandler::WriteHealthText() const {
    // Rounding down first keeps 99.7 from showing as 100.
    if (healthText) healthText->SetText(fmt::format("{}{:.0f}", healthPrefix, std::floor(currentHealth)));
}

void TowerHealthHandler::ShowLastWordsOn(ui::Label& label) { lastWordsText = label; }

void TowerHealthHandler::WriteLastWords() const {
    // The same whether a blow or the last enemy at the gate felled him.
    static constexpr std::string_view kLastWords = "End of an era. Long live the new king.";
    if (lastWordsText) {
        lastWordsText->SetText(kLastWords);
    } else if (healthText) {
        // Hurt wrote the health before Die was called, so the same blow does not overwrite these
        // words.
        healthText->SetText(kLastWords);
    }
}

void TowerHealthHandler::ShowBar(bool shown) const { settings.TowerHealthBar.Object().SetActive(shown); }

}  // namespace Orvane::Valdrost
