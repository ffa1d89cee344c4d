#include "game/screens/hud/TowerInteractor.h"

#include "game/battlefield/TowerTrade.h"
#include "game/kit/AudioHandler.h"
#include "game/progression/Coins.h"
#include "game/progression/FTUEController.h"
#include "game/save/GameDataManager.h"
#include "game/screens/theme/PriceLabel.h"
#include "platform/storage/Preferences.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {

void TowerInteractor::OnSellTowerClicked() {
    TowerBase* tower = ShownTower();
    if (!tower || !TowerTrade::Sell(*tower, settings.towerLevelData, settings.authored.TowerDestroyTimer)) return;
    AudioHandler::PlayCoinCollectAudio();
    HidePanel();
    AdvanceIntroduction();
}

void TowerInteractor::OnUpgradeTowerClicked() {
    TowerBase* tower = ShownTower();
    if (tower) RefuseIfUnaffordable(*tower);
    if (!tower || !TowerTrade::Upgrade(*tower, settings.towerLevelData)) return;
    AdvanceIntroduction();
    EventController::TriggerEvent(EventID::EVENT_TOWER_INVALID_PLACEMENT);
    HidePanel();
}

bool TowerInteractor::CanUpgrade(const TowerBase& tower) const {
    const std::optional<int> cost = TowerTrade::UpgradePrice(tower, settings.towerLevelData);
    return tower.pTowerType() != TowerType::Wall && cost && Coins::Cover(*cost);
}

void TowerInteractor::RefuseIfUnaffordable(const TowerBase& tower) const {
    const std::optional<int> cost = TowerTrade::UpgradePrice(tower, settings.towerLevelData);
    if (cost && !Coins::Cover(*cost) && settings.upgradeRefusal) {
        settings.upgradeRefusal->Say(settings.shortOfCoins, settings.UpgradeCostText);
    }
}

TowerBase* TowerInteractor::ShownTower() const {
    return currentTower && TowerTrade::IsOnField(*currentTower) ? currentTower.Get() : nullptr;
}

void TowerInteractor::OnEnable() {
    subscriptions.Listen(EventID::EVENT_OPEN_TOWER_INTERACTION, Bind(*this, &TowerInteractor::ShowTowerOptions));
    subscriptions.Listen(EventID::EVENT_HIDE_TOWER_OPTIONS, Bind(*this, &TowerInteractor::HidePanel));
    subscriptions.Listen(EventID::EVENT_FTUE_PROGRESS, Bind(*this, &TowerInteractor::OnFTUEEnded));
    HidePanel();
    IsFTUEinProgress = PlayerRecord().ArenaIndex() >= settings.authored.EventTriggerLevel &&
                       FTUEController::Instance()->GetCurrentIndex() == FTUEData::kTowerOptionsStage &&
                       Service<Preferences>().GetInt(KEY_INTERACTOR_INTRODUCED) == 0;
}

void TowerInteractor::OnAfterFrame(float) {
    if (const TowerBase* tower = ShownTower()) {
        PopulateTowerOptionsPanel(*tower);
        MovePanelTo(*tower);
    } else {
        HidePanel();
    }
}

void TowerInteractor::ShowTowerOptions(EventPayload arg) {
    TowerBase* tower = arg.Find<TowerBase>();
    if (!tower) return;
    currentTower = tower;
    ToggleOptionsPanel(true);
    if (!currentTower) return;
    AudioHandler::PlayGenericUIButtonClickAudio();
    ToggleUpgradePanel(tower->pTowerType() != TowerType::Wall);
    MovePanelTo(*tower);
    PopulateTowerOptionsPanel(*tower);
    AdvanceIntroduction();
}

void TowerInteractor::OnFTUEEnded(EventPayload arg) {
    if (!arg.IsEmpty() || !std::exchange(IsFTUEinProgress, false)) return;
    HidePanel();
    Service<Preferences>().SetInt(KEY_INTERACTOR_INTRODUCED, 1);
}

void TowerInteractor::ToggleOptionsPanel(bool isActive) {
    const bool shown = ShownTower() && (isActive || IsFTUEinProgress);
    if (!shown) currentTower = nullptr;
    settings.TowerOptionsPanel.SetVisible(shown);
}

void TowerInteractor::PopulateTowerOptionsPanel(const TowerBase& tower) {
    const TowerLevelData& table = settings.towerLevelData;
    const std::string& name = table.Find(tower.pTowerType())->DisplayName;
    settings.titleText.Format(settings.authored.title, name, tower.CurrentLevel() + 1);
    ShowPrice(settings.SellCostText, CurrencyType::CURRENCY_COIN, TowerTrade::SellPrice(tower, table));
    if (const std::optional<int> cost = TowerTrade::UpgradePrice(tower, table)) {
        ShowPrice(settings.UpgradeCostText, CurrencyType::CURRENCY_COIN, *cost);
        ShowAffordable(settings.UpgradePanel, settings.UpgradeCostText, Coins::Cover(*cost));
    } else {
        settings.UpgradeCostText.SetText("MAX");
        ShowAffordable(settings.UpgradePanel, settings.UpgradeCostText, true);
    }
}

void TowerInteractor::MovePanelTo(const TowerBase& tower) {
    const Vec2 half = settings.TowerOptionsPanel.ScreenBox().size / 2.0f;
    const Vec2 point = Camera::Main()->WorldToScreenPoint(tower.Position());
    settings.TowerOptionsPanel.MoveToScreenPoint(glm::clamp(point, half, Vec2{Service<Device>().screenSize} - half));
}

void TowerInteractor::AdvanceIntroduction() const {
    if (IsFTUEinProgress) FTUEController::Instance()->ProgressFTUEPhase(FTUEData::kTowerOptionsStage);
}

}  // namespace Orvane::Valdrost
