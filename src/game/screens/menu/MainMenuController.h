#pragma once

#include "game/catalog/LevelDataSO.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <map>

namespace Orvane::Valdrost {

/// Shows the panel of the open tab, presents the player's arena and starts the match.
class MainMenuController final : public Component {
public:
    struct Settings {
        /// By the state of the tab switch.
        std::map<int, ui::Rect*> panels;
        const LevelDataSO& levelDataSO;
        ui::Image& levelShowcase;
        /// Shows `levelNamePattern` with the arena's number.
        ui::Label& levelName;
        std::string levelNamePattern;
        /// Shows the name that the arena itself has.
        ui::Label& levelSubtitle;
        /// Runs only while the battle view shows.
        Component& mainMenuAnimator;
    };

    explicit MainMenuController(Settings inSettings) : settings(std::move(inSettings)) {}

    void OnStateChanged(int index);
    /// From the arena's beginning: a checkpoint is dropped.
    void StartGame();

private:
    void OnStart() override;
    static void ResetWaveData();

    Settings settings;
};

}  // namespace Orvane::Valdrost
