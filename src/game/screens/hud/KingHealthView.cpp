/*
 * Checks the king every frame, connects the labels once he exists, and then moves the bar only
 * when his health differs.
 */
#include "game/screens/hud/KingHealthView.h"

#include "game/units/towers/TowerHealthHandler.h"

namespace Orvane::Valdrost {

void KingHealthView::OnFrame(float) {
    TowerHealthHandler* king = TowerHealthHandler::KingTowerInstance();
    if (!king) return;
    const float health = king->GetHealthPercentage();
    if (!std::exchange(isConnected, true)) {
        king->ShowHealthOn(settings.label);
        king->ShowLastWordsOn(settings.lastWords);
        // Jumping makes the bar equal to his health, so connecting plays no hurt effect.
        settings.bar.JumpTo(health);
    }
    settings.lastWordsBanner.SetVisible(!settings.lastWords.Text().empty());
    if (health == settings.bar.Value()) return;

    if (health < settings.bar.Value()) settings.hurtFeedback.Play();
    settings.bar.SetValue(health);
}

}  // namespace Orvane::Valdrost
