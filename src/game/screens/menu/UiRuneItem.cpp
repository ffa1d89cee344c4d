#include "game/screens/menu/UiRuneItem.h"

#include "game/progression/FTUEController.h"
#include "game/screens/theme/PriceLabel.h"

namespace Orvane::Valdrost {

void UiRuneItem::Init(const PlayerRune& rune, bool forceActive) {
    playerRune = rune;
    const RuneData& data = rune.rune.value();
    const bool inUse = rune.towerType != TowerType::None;
    const bool active = forceActive || (rune.isOwned && !inUse);
    settings.containerActive.SetVisible(active);
    settings.containerInUse.SetVisible(!active && inUse);
    settings.containerLocked.SetVisible(!active && !rune.isOwned);

    const RuneUiMapSO::RuneUiMapData icons = settings.runeUiMapSO.GetRuneUiMapData(data.runeType, data.rarity);
    // A rune that is worn is the player's as much as one that is free: only one still to be bought is grey.
    const bool owned = forceActive || rune.isOwned;
    settings.runeIcon.sprite = owned ? icons.runeIcon : icons.greyRuneIcon;
    settings.ribbonImage.style = owned ? settings.ribbonMap.at(data.rarity) : settings.greyBg;
    settings.rarityText.SetText(data.runeName);
    settings.inUseRarityText.SetText(data.runeName);
    ShowPrice(settings.costText, CurrencyType::CURRENCY_GEM, data.runeCost);
    TintPrice();
}

void UiRuneItem::OnEnable() {
    // Gems can come and go while the grid is open, and its prices follow.
    subscriptions.Listen(EventID::EVENT_CURRENCY_UPDATED, Bind(*this, &UiRuneItem::TintPrice));
    TintPrice();
}

void UiRuneItem::TintPrice() const {
    if (playerRune.rune) {
        Orvane::Valdrost::TintPrice(settings.costText, CanPay(CurrencyType::CURRENCY_GEM, playerRune.rune->runeCost));
    }
}

void UiRuneItem::OnClickRune() {
    onSelectRune.Raise(playerRune);
    FTUEController::Instance()->ProgressFTUEPhase(FTUEData::kRunesStage);
}

}  // namespace Orvane::Valdrost
