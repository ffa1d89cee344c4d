/*
 * Opens an intro panel the first time a special tile becomes active. Waking reads the stored flag,
 * the tile event sets it and starts a routine, and the routine opens the panel after two unpaused
 * seconds.
 */
#include "game/screens/hud/UISpecialTileIntro.h"

#include "game/kit/Utilities.h"
#include "game/screens/hud/PauseWhileOpen.h"
#include "platform/storage/Preferences.h"

namespace Orvane::Valdrost {
namespace {

constexpr float kIntroDelay = 2;

}  // namespace

UISpecialTileIntro::UISpecialTileIntro(ui::Window& panel) : specialTileIntroPanel(panel) {
    panel.OpensBySelf();
    PauseWhileOpen(panel);
}

void UISpecialTileIntro::OnWake() { _isIntroduced = Service<Preferences>().GetInt(KEY_SPECIAL_TILE_INTRODUCED) == 1; }

void UISpecialTileIntro::OnEnable() {
    subscriptions.Listen(EventID::EVENT_SPEICAL_TILE_ACTIVE, Bind(*this, &UISpecialTileIntro::HandleNewTileUnlocked));
    subscriptions.Listen(EventID::EVENT_GAMEPLAY_PAUSE_TOGGLE, Bind(*this, &UISpecialTileIntro::OnGamePaused));
}

void UISpecialTileIntro::HandleNewTileUnlocked() {
    // The flag is set as it is tested, so a second event during the delay cannot start another
    // routine.
    if (std::exchange(_isIntroduced, true)) return;
    // Stored before the wait, so leaving within those two seconds still counts as introduced.
    Service<Preferences>().SetInt(KEY_SPECIAL_TILE_INTRODUCED, 1);
    StartRoutine(DelayedIntro(kIntroDelay));
}

Routine UISpecialTileIntro::DelayedIntro(float delay) {
    co_await Utilities::WaitForUnpaused(delay, _isGamePaused);
    specialTileIntroPanel.TurnOn();
}

}  // namespace Orvane::Valdrost
