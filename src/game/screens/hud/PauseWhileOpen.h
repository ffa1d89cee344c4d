#pragma once

#include "game/kit/GameplayPause.h"
#include "platform/ui/Window.h"

namespace Orvane::Valdrost {

/// Makes the window hold the match paused whenever it is on.
inline void PauseWhileOpen(ui::Window& window) {
    window.turnedOn.Add(Bind(window, [&window] { GameplayPause::Hold(window); }));
    window.turnedOff.Add(Bind(window, [&window] { GameplayPause::Release(window); }));
}

}  // namespace Orvane::Valdrost
