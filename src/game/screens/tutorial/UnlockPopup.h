#pragma once

#include "game/catalog/EnemyDatabase.h"
#include "game/catalog/TowerLevelData.h"
#include "game/kit/EventController.h"
#include "game/kit/GameplayPause.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace Orvane::Valdrost {

/// Presents a tower type that has become available or an enemy met for the first time, and holds the match paused
/// until it is closed. A second announcement takes the place of the first.
class UnlockPopup final : public Component {
public:
    static constexpr std::string_view TowerUnlockedText = "New Tower Unlocked!";

    struct Settings {
        const TowerLevelData& towerLevelData;
        const EnemyDatabase& enemyDatabase;
        ui::Window& panelContainer;
        ui::Image& panelIcon;
        ui::Label& panelHeaderText;
        ui::Label& panelLabelText;
        ui::Label& panelDescriptionText;
        /// The light behind the picture; one of them shows.
        ui::Rect& friendlyLight;
        ui::Rect& hostileLight;
    };

    explicit UnlockPopup(const Settings& inSettings);

    void TogglePanel(bool showPanel) const { settings.panelContainer.SetOn(showPanel); }
    /// Also lifts the pause of `HandleNewTileUnlocked`.
    void ClosePanel();
    /// Only pauses, until the popup is closed. The special tiles have an introduction of their own.
    void HandleNewTileUnlocked();

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void HandleNewTowerUnlocked(EventPayload arg);
    void HandleNewEnemyUnlocked(EventPayload arg);
    void Present(bool isEnemy, const Sprite& icon, std::string_view name, std::string_view description);

    Settings settings;
    Subscriptions subscriptions;
    bool holdsTilePause = false;
};

}  // namespace Orvane::Valdrost
