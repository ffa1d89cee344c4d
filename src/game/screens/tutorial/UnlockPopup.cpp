/*
 * Turns an unlock event's payload into a header, picture, name and description on one panel, then
 * opens it. The tower and enemy listeners each look in their own catalog and meet in `Present`,
 * which rewrites every text and both lights, so an earlier announcement leaves no trace. The
 * panel's own pause is tied to it once, in the constructor; a new tile takes a separate hold in
 * this component's name, which `ClosePanel` gives back.
 */
#include "game/screens/tutorial/UnlockPopup.h"

#include "game/kit/AudioHandler.h"
#include "game/screens/hud/PauseWhileOpen.h"

namespace Orvane::Valdrost {

UnlockPopup::UnlockPopup(const Settings& inSettings) : settings(inSettings) {
    settings.panelContainer.OpensBySelf();
    PauseWhileOpen(settings.panelContainer);
}

void UnlockPopup::ClosePanel() {
    TogglePanel(false);
    // The flag is cleared as it is read, so a second close, or one with no tile hold behind it,
    // releases nothing.
    if (std::exchange(holdsTilePause, false)) GameplayPause::Release(*this);
}

void UnlockPopup::HandleNewTileUnlocked() {
    holdsTilePause = true;
    GameplayPause::Hold(*this);
}

void UnlockPopup::OnEnable() {
    subscriptions.Listen(EventID::NEW_TOWER_UNLOCKED, Bind(*this, &UnlockPopup::HandleNewTowerUnlocked));
    subscriptions.Listen(EventID::NEW_ENEMY_UNLOCKED, Bind(*this, &UnlockPopup::HandleNewEnemyUnlocked));
}

void UnlockPopup::HandleNewTowerUnlocked(EventPayload arg) {
    const auto type = arg.As<TowerType>();
    if (type == TowerType::None) return;
    const TowerLevelData& towers = settings.towerLevelData;
    Present(false, towers.GetIconByType(type), towers.GetNameByType(type), towers.GetUnlockDescritpionByType(type));
}

void UnlockPopup::HandleNewEnemyUnlocked(EventPayload arg) {
    const EnemyData& enemy = settings.enemyDatabase.GetEnemyDataByType(arg.As<EnemyType>());
    Present(true, enemy.UnlockIcon, enemy.DisplayName, enemy.UnlockDescription);
}

void UnlockPopup::Present(bool isEnemy, const Sprite& icon, std::string_view name, std::string_view description) {
    settings.panelHeaderText.SetText(isEnemy ? "New Enemy!" : TowerUnlockedText);
    settings.panelIcon.sprite = icon;
    settings.panelLabelText.SetText(name);
    settings.panelDescriptionText.SetText(description);
    settings.friendlyLight.SetVisible(!isEnemy);
    settings.hostileLight.SetVisible(isEnemy);
    AudioHandler::PlayTempBuffPopUpAudio();
    TogglePanel(true);
}

}  // namespace Orvane::Valdrost
