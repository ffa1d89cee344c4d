/*
 * Deals the tower cards and sells the summon that brings them back. Both ways of choosing types,
 * from the arena's unlocks or from the player's record, end in ShowCards, which sizes and fills
 * the buttons. The summon price starts from the configuration on enabling and rises with each
 * purchase. Its colour follows both the price and the coins held.
 */
#include "game/screens/hud/InGameBottomBar.h"

#include "game/kit/AudioHandler.h"
#include "game/kit/Saturate.h"
#include "game/progression/Coins.h"
#include "game/progression/FTUEController.h"
#include "game/save/GameDataManager.h"
#include "game/screens/theme/PriceLabel.h"

namespace Orvane::Valdrost {
namespace {

constexpr int kMostInOneRow = 5;
/// A card's greatest height, in widths.
constexpr float kTallest = 1.55f;
constexpr float kRowGap = 4;

}  // namespace

void InGameBottomBar::ToggleTowerContainer(bool value) {
    settings.showTowerCardsAnimator.SetTrigger(value ? "PlayAnim" : "PlayRev");
    settings.containerMainTower.SetVisible(value);
    settings.containerMainSummon.SetVisible(!value);
    if (value) ToggleTowers();
}

void InGameBottomBar::ToggleTowers() {
    const int level = PlayerRecord().ArenaNumber();
    // A reference into the player's record, so adding to it changes what SaveData is called to
    // store.
    std::vector<TowerType>& known = PlayerRecord().UnlockedTowers;
    std::vector<TowerType> types;
    for (const TowerStatCollection& tower : settings.towerLevelData.GetUnlockedTowers(level)) {
        types.push_back(tower.towerType);
        // Types already recorded still get a card but are neither announced nor added again.
        if (std::ranges::count(known, tower.towerType) > 0) continue;
        // In the first arena new types are recorded without an announcement.
        if (level > 1) EventController::TriggerEvent(EventID::NEW_TOWER_UNLOCKED, tower.towerType);
        known.push_back(tower.towerType);
    }
    GameDataManager::GetInstance().SaveData();
    ShowCards(types);
}

void InGameBottomBar::ToggleRandomTowers() {
    std::vector<TowerType>& known = PlayerRecord().UnlockedTowers;
    // An empty record is first filled with the first arena's towers, so there is something to
    // deal.
    if (known.empty()) {
        for (const TowerStatCollection& tower : settings.towerLevelData.GetUnlockedTowers(1)) {
            known.push_back(tower.towerType);
        }
        GameDataManager::GetInstance().SaveData();
    }
    // A save may hold numbers that are no tower.
    std::vector<TowerType> types = known;
    // Filters a copy, leaving the record itself as it was.
    std::erase_if(types, [this](TowerType type) { return !settings.towerLevelData.Find(type); });
    ShowCards(types);
}

void InGameBottomBar::OnClickSummon() {
    // Without enough coins nothing changes: no sound, no cards and no higher price.
    if (!Coins::TrySpend(currentCost)) return;
    AudioHandler::PlayGenericButtonClickAudio();
    ToggleTowerContainer(true);
    // Raised after paying, so the increase applies to the next summon. The sum stops at the limit
    // of the type instead of overflowing.
    currentCost = SaturatingAdd(currentCost, settings.projectConfig.summonCostIncrementVal);
    ShowSummonCost();
    FTUEController::Instance()->ProgressFTUEPhase(FTUEData::kFirstMatchStage);
}

void InGameBottomBar::PlayReverseAnim() {
    // Does nothing if the summon button is already showing, so the reverse animation is not
    // triggered again.
    if (!settings.containerMainSummon.IsVisible()) ToggleTowerContainer(false);
}

void InGameBottomBar::OnEnable() {
    subscriptions.Listen(EventID::EVENT_CURRENCY_UPDATED, Bind(*this, &InGameBottomBar::HandleCurrencyUpdate));
    currentCost = settings.projectConfig.summonCost;
    ShowSummonCost();
}

void InGameBottomBar::ShowCards(std::span<const TowerType> types) {
    const int count = int(std::min(types.size(), settings.towerButtons.size()));
    const int rows = count > kMostInOneRow ? 2 : 1;
    // The width table is indexed by the count itself, so it needs an entry for every count from 0
    // up to the number of buttons.
    const float width = settings.buttonMinWidthMap[count];
    const float rowHeight = settings.containerMainTower.Size().y / float(rows) - kRowGap;
    // Rounds up: seven cards in two rows need (7 + 1) / 2 = 4 columns. With no cards the layout
    // still gets one column.
    settings.containerMainTower.SetColumns(std::max((count + rows - 1) / rows, 1));
    for (int i = 0; TowerSpawnButton * card : settings.towerButtons) {
        card->Element().SetVisible(i < count);
        // The height is the smaller of the row's and 1.55 widths: a card 100 wide in a row of 180
        // becomes 155 high.
        if (i < count) card->Initialize(types[i], {width, std::min(rowHeight, width * kTallest)});
        ++i;
    }
    settings.showTowerCardsAnimator.SetEnabled(true);
}

void InGameBottomBar::ShowSummonCost() {
    ShowPrice(settings.costText, CurrencyType::CURRENCY_COIN, currentCost);
    HandleCurrencyUpdate();
}

void InGameBottomBar::HandleCurrencyUpdate() {
    settings.costText.SetColor(Coins::Cover(currentCost) ? kWhite : settings.summonBtnDisableColor);
}

}  // namespace Orvane::Valdrost
