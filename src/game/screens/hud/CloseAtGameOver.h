#pragma once

#include "game/kit/EventController.h"
#include "platform/ui/Window.h"

namespace Orvane::Valdrost {

/// Closes the window when the match ends, so that nothing of it shows beside the result.
inline void CloseAtGameOver(ui::Window& window) {
    EventController::StartListening(EventID::EVENT_GAME_OVER, Bind(window, [&window](EventPayload) {
                                        if (window.IsOn()) window.TurnOff();
                                    }));
}

}  // namespace Orvane::Valdrost
