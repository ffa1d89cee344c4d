/*
 * Draws one tower tab as locked or open by the player's arena number, and marks the chosen tab by
 * size and style.
 */
#include "game/screens/menu/UiRuneTowerItem.h"

#include "game/save/GameDataManager.h"

namespace Orvane::Valdrost {

void UiRuneTowerItem::InitTowerItem(const TowerStatCollection& entry) {
    const bool locked = IsLocked(entry.unlockLevel);
    settings.containerActive.SetVisible(!locked);
    settings.containerLocked.SetVisible(locked);
    if (locked) return;
    towerType = entry.towerType;
    settings.towerIcon.sprite = entry.Icon;
    settings.towerNameText.SetText(entry.DisplayName);
}

// Reaching the level is enough: arena 3 opens level 3 but not level 4.
bool UiRuneTowerItem::IsLocked(int unlockLevel) { return PlayerRecord().ArenaNumber() < unlockLevel; }

void UiRuneTowerItem::Highlight(bool on) {
    // Scaled from defaultScale and not from the current size, so repeated calls do not grow the
    // tab.
    settings.mainTransform.SetSize(on ? defaultScale * settings.highlightScaler : defaultScale);
    settings.containerActive.style = on ? settings.highlightStyle : defaultStyle;
}

}  // namespace Orvane::Valdrost
