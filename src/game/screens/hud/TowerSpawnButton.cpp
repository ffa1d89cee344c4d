/*
 * Fills a tower's card with its icon, name, level and price, and announces the tower as selected
 * when the card is pressed with enough coins. The price is stored when the type's level is read,
 * and each frame compares it with the coins to tint the card. No coins are spent here.
 */
#include "game/screens/hud/TowerSpawnButton.h"

#include "game/progression/Coins.h"
#include "game/screens/theme/PriceLabel.h"
#include "game/units/towers/TowerUpgradeTracker.h"
#include "platform/core/Log.h"

namespace Orvane::Valdrost {

void TowerSpawnButton::Initialize(TowerType towerType, Vec2 size) {
    Element().SetSize(size);
    Object().name = fmt::format("Card{}", NameOf(towerType));
    currentTowerType = towerType;
    // A type without an icon keeps the image that was there.
    if (Sprite icon = settings.towerData.GetIconByType(towerType)) settings.towerImage.sprite = std::move(icon);
    settings.displayName.SetText(settings.towerData.GetNameByType(towerType));
    SizeText(settings.displayName, settings.coinCost, size);
    // Needs currentTowerType to be set already, since an update for another type is ignored.
    UpdateUIElements(towerType);
}

void TowerSpawnButton::SizeText(ui::Label& name, ui::Label& price, Vec2 size) {
    // The tighter side decides: a card of 100 by 120 gives min(18, 19.2), so 18, and a price of
    // 24.
    name.SetFontSize(std::clamp(std::min(size.x * 0.18f, size.y * 0.16f), 14.0f, 22.0f));
    price.SetFontSize(std::clamp(std::min(size.x * 0.24f, size.y * 0.21f), 17.0f, 26.0f));
}

bool TowerSpawnButton::IsAffordable() const { return Coins::Cover(coinCostValue); }

void TowerSpawnButton::OnButtonPressed() {
    if (!IsAffordable()) {
        if (settings.refusal) settings.refusal->Say(settings.shortOfCoins, settings.coinCost);
        return;
    }
    EventController::TriggerEvent(EventID::EVENT_TOWER_SELECTED, currentTowerType);
    settings.glowFrame.SetVisible(true);
}

void TowerSpawnButton::OnStart() {
    EventController::StartListening(EventID::EVENT_TOWER_UPDATED, Bind(*this, &TowerSpawnButton::UpdateUIElements));
    for (const EventID end : {EventID::EVENT_TOWER_INVALID_PLACEMENT, EventID::EVENT_TOWER_PLACED}) {
        EventController::StartListening(end, Bind(*this, &TowerSpawnButton::DisableButtonGlow));
    }
}

void TowerSpawnButton::OnFrame(float) {
    TintPrice(settings.coinCost, IsAffordable());
    settings.towerImage.SetGrey(IsAffordable() && !fencedOff ? 0.0f : 0.85f);
    Element().SetGrey(fencedOff ? kUnaffordableGrey : 0.0f);
}

void TowerSpawnButton::OnPointerDown(const Finger& finger) {
    Button::OnPointerDown(finger);
    // The drag follows the first finger, so another could not finish what it began here.
    if (finger.isPrimary) OnButtonPressed();
}

void TowerSpawnButton::UpdateUIElements(EventPayload arg) {
    if (arg.As<TowerType>() != currentTowerType) return;
    const int tracked = TowerUpgradeTracker::Instance()->GetTowerLevel(currentTowerType);
    // Kept between 1 and one less than the number of stats. With 5 stats, a tracked 5 becomes 4
    // and reads entry 3, while a tracked 0 becomes 1 and reads entry 0.
    const int level = std::max(std::min(tracked, settings.towerData.GetTowerStatsCount(currentTowerType) - 1), 1);
    coinCostValue = settings.towerData.GetTowerStat(currentTowerType, level - 1).TowerCost;
    // IsAffordable reads coinCostValue, so the new price must be stored first.
    ShowPrice(settings.coinCost, CurrencyType::CURRENCY_COIN, coinCostValue, IsAffordable());
    settings.level.Format("{}", level);
    Log::Info("UI Elements for {}Updated", NameOf(currentTowerType));
}

}  // namespace Orvane::Valdrost
