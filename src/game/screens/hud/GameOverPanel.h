#pragma once

#include "game/catalog/ProjectConfig.h"
#include "game/kit/EventController.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Arming.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// Ends the match: reports it, pauses it for good, and after a moment shows the result with the gems won.
/// It must wake before whatever lets go of the pause at the end of a match.
class GameOverPanel final : public Component {
public:
    struct Settings {
        const ProjectConfig& projectConfig;
        /// Keeps touches off the match from the moment it ends. The rest lies inside it.
        ui::Rect& shield;
        ui::Rect& backdrop;
        ui::Rect& winPanel;
        ui::Rect& losePanel;
        ui::Label& GemCountWinText;
        ui::Label& GemCountLoseText;
        Animator& gameOverAnimator;
    };

    explicit GameOverPanel(const Settings& inSettings);

    void WinGame() { OnGameOver(true); }
    void LoseGame() { OnGameOver(false); }
    void BackToMainMenu();
    /// Goes on from the checkpoint after a loss, and to the next arena after a win.
    void RestartLevel();

private:
    void OnWake() override;
    void OnGameOver(EventPayload arg);
    Routine ConcludeGameOver(float delay, bool isWin);
    void SetCurrenyValue(bool won);

    Settings settings;
    /// The result comes by itself, maybe under a finger that was about to build.
    ui::Arming& arming;
    bool hasGameConcluded = false;
};

}  // namespace Orvane::Valdrost
