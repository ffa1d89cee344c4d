#include "game/screens/hud/TowerInteractor.h"

#include "game/battlefield/GridTileV2.h"
#include "game/kit/AudioHandler.h"
#include "game/progression/FTUEController.h"
#include "game/save/GameDataManager.h"
#include "game/screens/hud/Coins.h"
#include "game/screens/theme/PriceLabel.h"
#include "platform/storage/Preferences.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {

void TowerInteractor::OnSellTowerClicked() {
    TowerBase* tower = ShownTower();
    if (!tower) return;
    tower->PickUpTower();
    CurrencyManager::Instance()->GrantCoins(SellCost(*tower));
    AudioHandler::PlayCoinCollectAudio();
    tower->PlacedGrid()->RemoveOccupancy();
    tower->PlayPlacingFeedback();
    EventController::TriggerEvent(EventID::EVENT_REMOVE_WALLS, *tower);
    EventController::TriggerEvent(EventID::EVENT_TOWER_SOLD, *tower);
    tower->Object().Destroy(settings.authored.TowerDestroyTimer);
    HidePanel();
    AdvanceIntroduction();
}

void TowerInteractor::OnUpgradeTowerClicked() {
    TowerBase* tower = ShownTower();
    if (!tower || !CanUpgrade(*tower) || !Coins::TrySpend(UpgradeCost(*tower))) return;
    tower->UpgradeTower(1);
    AdvanceIntroduction();
    EventController::TriggerEvent(EventID::EVENT_TOWER_INVALID_PLACEMENT);
    HidePanel();
}

bool TowerInteractor::CanUpgrade(const TowerBase& tower) const {
    const int cost = UpgradeCost(tower);
    return tower.pTowerType() != TowerType::Wall && cost != kAtLastLevel && Coins::Cover(cost);
}

TowerBase* TowerInteractor::ShownTower() const {
    return currentTower && currentTower->IsPlaced() && !currentTower->HasFallen() ? currentTower.Get() : nullptr;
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
    // The king has no tile, and is not for sale.
    currentTower = tower->PlacedGrid() ? tower : nullptr;
    ToggleOptionsPanel(true);
    if (!currentTower) return;
    AudioHandler::PlayGenericUIButtonClickAudio();
    settings.UpgradePanel.SetVisible(tower->pTowerType() != TowerType::Wall);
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
    const std::string& name = settings.towerLevelData.Find(tower.pTowerType())->DisplayName;
    settings.titleText.Format(settings.authored.title, name, tower.CurrentLevel() + 1);
    ShowPrice(settings.SellCostText, CurrencyType::CURRENCY_COIN, SellCost(tower));
    if (const int cost = UpgradeCost(tower); cost == kAtLastLevel) {
        settings.UpgradeCostText.SetText("MAX");
        settings.UpgradeCostText.SetColour(kWhite);
    } else {
        ShowPrice(settings.UpgradeCostText, CurrencyType::CURRENCY_COIN, cost, Coins::Cover(cost));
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

int TowerInteractor::UpgradeCost(const TowerBase& tower) const {
    const TowerLevelData& table = settings.towerLevelData;
    const bool isLast = tower.CurrentLevel() + 1 >= table.GetTowerStatsCount(tower.pTowerType());
    return isLast ? kAtLastLevel : table.GetUpgradeCost(tower.pTowerType(), tower.CurrentLevel());
}

int TowerInteractor::SellCost(const TowerBase& tower) const {
    return settings.towerLevelData.GetSellingCost(tower.pTowerType(), tower.CurrentLevel());
}

}  // namespace Orvane::Valdrost
