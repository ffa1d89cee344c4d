/*
 * Listens, while enabled, for special tiles and pause changes, and opens a window that it holds by
 * reference and must not outlive.
 */
#pragma once

#include "game/kit/EventController.h"
#include "platform/ui/Window.h"

namespace Orvane::Valdrost {

/// Explains the special tiles, once ever, shortly after a match first shows one.
class UISpecialTileIntro final : public Component {
public:
    static constexpr std::string_view KEY_SPECIAL_TILE_INTRODUCED = "KEY_SPECIAL_TILE_INTRODUCED";

    explicit UISpecialTileIntro(ui::Window& panel);

    void ClosePanel() { specialTileIntroPanel.TurnOff(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void OnGamePaused(EventPayload arg) { _isGamePaused = arg.As<bool>(); }
    void HandleNewTileUnlocked();
    Routine DelayedIntro(float delay);

    ui::Window& specialTileIntroPanel;
    Subscriptions subscriptions;
    // Read from the preferences on wake and set by the first tile event, so later events need no
    // look at the store.
    bool _isIntroduced = false;
    bool _isGamePaused = false;
};

}  // namespace Orvane::Valdrost
