/*
 * Shows one rune and decides what its single button does. ShowRunePopup stores a copy of the rune,
 * the caller's action and the slot flag, and Init draws the window from them. A press on an
 * unowned rune tries to buy it; on an owned one it runs the action, which belongs to the screen or
 * slot that opened the popup. A purchase redraws the popup in place and does not run the action,
 * so equipping takes another press.
 */
#include "game/screens/menu/UiRunePopup.h"

#include "game/kit/AudioHandler.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/FTUEController.h"
#include "game/progression/RuneTracker.h"
#include "game/screens/theme/PriceLabel.h"

#include <cctype>

namespace Orvane::Valdrost {

void UiRunePopup::OnWake() {
    EventController::StartListening(EventID::EVENT_FTUE_PROGRESS, Bind(*this, &UiRunePopup::UpdateCloseButton));
}

void UiRunePopup::ShowRunePopup(const PlayerRune& rune, Action action, bool inCanEquip) {
    currentPlayerRune = rune;
    canEquip = inCanEquip;
    onClickEquip = std::move(action);
    AudioHandler::PlayGenericUIButtonClickAudio();
    Init();
}

void UiRunePopup::HideRunePopup() {
    AudioHandler::PlayGenericUIButtonClickAudio();
    settings.window.TurnOff();
    onClickEquip = {};
}

void UiRunePopup::Init() {
    UpdateText();
    settings.window.TurnOn();
    UpdateIcon();
    SetButtonText();
    const auto color = settings.runeData.pRuneRarityColorMap.find(Rune().rarity);
    if (color != settings.runeData.pRuneRarityColorMap.end()) {
        settings.rarityBGImage.style.fill = {color->second.Shaded(0.55f), color->second};
    }
    settings.toolTip.Hide();
    UpdateCloseButton();
}

void UiRunePopup::UpdateText() {
    const RuneData& rune = Rune();
    std::string rarity{NameOf(rune.rarity)};
    for (char& letter : rarity) letter = static_cast<char>(std::toupper(letter));
    settings.titleText.SetText(rune.displayName);
    settings.descriptionText.SetText(rune.descriptionText);
    settings.rarityText.SetText(rarity);
    // Speed values carry a percent sign: 10 reads "+10%" after its prefix, where another type
    // reads "+10".
    settings.statText.Format("{} +{}{}", settings.texts.statPrefixMap.at(rune.runeType), rune.GetStatValue(),
                             rune.runeType == RuneType::Speed ? "%" : "");
}

void UiRunePopup::SetButtonText() {
    settings.costText.SetVisible(!currentPlayerRune.isOwned);
    ShowPrice(settings.costText, CurrencyType::CURRENCY_GEM, Rune().runeCost);
    // An owned rune counts as affordable, or its equip button would look unavailable to a player
    // short of gems.
    ShowAffordable(settings.actionButton, settings.costText, currentPlayerRune.isOwned || CanAfford());
    settings.equipButtonText.SetVisible(currentPlayerRune.isOwned);
    const bool isWorn = currentPlayerRune.towerType != TowerType::None;
    settings.equipButtonText.SetText(isWorn ? settings.texts.unEquip : settings.texts.equip);
}

void UiRunePopup::UpdateCloseButton() {
    // With an owned rune and no free slot, or an unowned one that costs too much, the button leads
    // nowhere, so the close button shows even during the tutorial. A worn rune does not lack a
    // slot, since it can be taken off.
    const bool isDeadEnd = currentPlayerRune.isOwned ? LacksSlot() : !CanAfford();
    settings.closeButton.SetVisible(isDeadEnd ||
                                    FTUEController::Instance()->IsFTUEStageComplete(FTUEData::kRunesStage));
}

bool UiRunePopup::CanAfford() const {
    return CurrencyManager::Instance()->CheckHasCoinForSink(Rune().runeCost, CurrencyType::CURRENCY_GEM);
}

void UiRunePopup::OnClickEquip() {
    if (!currentPlayerRune.isOwned) return CanAfford() ? Purchase() : RefuseUnaffordable();

    FTUEController::Instance()->ProgressFTUEPhase(FTUEData::kRunesStage);
    // The action still runs after this message; UiRune then finds no free slot and returns without
    // closing the popup.
    if (LacksSlot()) ShowToolTip(settings.texts.cannotEquip);
    // A copy, because the action hides the popup and so clears the member.
    const Action action = onClickEquip;
    action();
}

void UiRunePopup::Purchase() {
    // When this returns true the rune is the player's and its price is taken, both on disk or, should the save fail,
    // the price kept for the next save that can be written; when it is false, neither has changed.
    if (!RuneTracker::Instance()->PurchaseRune(currentPlayerRune, Rune().runeCost)) return ShowNotKept();
    AudioHandler::PlayCoinCollectAudio();
    // The popup holds its own copy of the rune, which has to be marked as owned before Init
    // redraws the button.
    currentPlayerRune.isOwned = true;
    Init();
    FTUEController::Instance()->ProgressFTUEPhase(FTUEData::kRunesStage);
}

void UiRunePopup::ShowNotKept() { ShowToolTip(settings.texts.notKept); }

void UiRunePopup::RefuseUnaffordable() { settings.toolTip.Say(settings.texts.notEnoughGems, settings.costText); }

void UiRunePopup::ShowToolTip(std::string_view text) { settings.toolTip.Say(text); }

}  // namespace Orvane::Valdrost
