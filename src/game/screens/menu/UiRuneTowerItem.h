#pragma once

#include "game/catalog/TowerLevelData.h"
#include "platform/core/Signal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace Orvane::Valdrost {

/// One tower's tab on the rune screen. Until the player's arena unlocks the tower, it shows a lock and no more.
class UiRuneTowerItem final : public Component {
public:
    struct Settings {
        /// Grows while the tab is highlighted.
        ui::Rect& mainTransform;
        /// Holds the button, so a locked tab cannot be chosen.
        ui::Panel& containerActive;
        ui::Rect& containerLocked;
        ui::Image& towerIcon;
        ui::Label& towerNameText;
        ui::PanelStyle highlightStyle;
        float highlightScaler = 1;
    };

    explicit UiRuneTowerItem(const Settings& inSettings) : settings(inSettings) {}

    void RegisterOnSelected(Delegate<UiRuneTowerItem&> callback) { onSelected.Add(std::move(callback)); }
    void UnRegisterOnSelected(const Delegate<UiRuneTowerItem&>& callback) { onSelected.Remove(callback); }

    TowerType pTowerType() const { return towerType; }
    void InitTowerItem(const TowerStatCollection& entry);
    static bool IsLocked(int unlockLevel);
    void Highlight(bool on);
    void OnSelected() { onSelected.Raise(*this); }

private:
    Settings settings;
    Signal<UiRuneTowerItem&> onSelected;
    Vec2 defaultScale = settings.mainTransform.Place().size;
    ui::PanelStyle defaultStyle = settings.containerActive.style;
    TowerType towerType = TowerType::None;
};

}  // namespace Orvane::Valdrost
