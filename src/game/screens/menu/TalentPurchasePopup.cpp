/*
 * Fills the popup for one talent and carries its sale through to storage. Opening stores the
 * talent and whether it may be bought; the buy button uses up that permission, and a press without
 * it ends in a refusal message or in nothing. A sale takes the price in memory, records the
 * talent, saves both, and puts them back when the save fails.
 */
#include "game/screens/menu/TalentPurchasePopup.h"

#include "game/kit/AudioHandler.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/FTUEController.h"
#include "game/save/GameDataManager.h"
#include "game/screens/theme/PriceLabel.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

namespace Orvane::Valdrost {

void ShowTalentPrice(ui::Label& label, const TalentInfoSO& talent, std::string_view freeText, bool affordable) {
    ShowPrice(label, talent.SinkCoinType, talent.Cost, affordable);
    // ShowPrice has already written the label, so the text for a price of 0 has to come second.
    if (talent.Cost == 0) label.SetText(freeText);
}

void TalentPurchasePopup::OpenPopupWithData(const TalentInfoSO& obj, bool inCanBuy, bool bought) {
    settings.popup.TurnOn();
    // A refusal still in the air was about another talent.
    settings.refusal.Hide();
    settings.title.SetText(obj.DisplayTitle);
    settings.description.SetText(obj.DisplayText);
    settings.displayImage.sprite = obj.DisplaySprite;
    settings.buyButton.SetVisible(!bought);
    settings.boughtMark.SetVisible(bought);
    currentTalent = &obj;
    // ShowBuyButton dereferences currentTalent, so the talent has to be stored first.
    ShowBuyButton(inCanBuy);
    canBuy = inCanBuy && !bought;
    if (inCanBuy && bought) Log::Warning("You have already bought it why is this still can buy? {0}", obj.DisplayTitle);
}

void TalentPurchasePopup::OnBuyTalent() {
    // One purchase for each opening, however often the button is hit.
    if (!std::exchange(canBuy, false)) return ExplainRefusal();
    AudioHandler::PlayGenericUIButtonClickAudio();
    if (!Buy(*currentTalent)) {
        // Nothing was taken, so the button may try again.
        canBuy = true;
        return ShowNotKept();
    }
    // canBuy stays false until the next opening, and a late press finds the popup off and says
    // nothing.
    settings.popup.TurnOff();
    FTUEController::Instance()->ProgressFTUEPhase(FTUEData::kTalentsStage);
}

bool TalentPurchasePopup::Buy(const TalentInfoSO& obj) {
    CurrencyManager& currencies = *CurrencyManager::Instance();
    GameDataManager::UserDataBlob& record = PlayerRecord();
    // These are copies, not references, because AddTalent changes the record's own lists and a
    // failed sale has to restore them.
    const auto talents = record.PurchasedTalents;
    const auto towers = record.UnlockedTowers;
    currencies.UpdateCurrencyCount(obj.SinkCoinType, -std::int64_t{obj.Cost});
    if (AddTalent(obj)) return true;

    // Back to what is on disk, or would be after the next save.
    currencies.UpdateCurrencyCount(obj.SinkCoinType, obj.Cost);
    currencies.SaveDataNow();
    record.PurchasedTalents = talents;
    record.UnlockedTowers = towers;
    GameDataManager::GetInstance().SaveRecord();
    Service<Preferences>().Flush();
    return false;
}

bool TalentPurchasePopup::AddTalent(const TalentInfoSO& obj) {
    if (obj.BoostType == EStatBoost::ETowerUnlock) PlayerRecord().UnlockedTowers.push_back(obj.AffectedTower);
    CurrencyManager::Instance()->SaveDataNow();
    // The talent and a price in gems share the save; a price in anything else is kept in the preferences.
    const bool recorded = GameDataManager::GetInstance().AddPurchasedTalent(obj.UniqueID);
    // Flush stands first so that it runs for gem prices too, though its result does not count for
    // them. With any other currency a failed flush returns false, and Buy gives the price back.
    const bool priceKept = Service<Preferences>().Flush() || obj.SinkCoinType == CurrencyType::CURRENCY_GEM;
    if (!recorded || !priceKept) return false;
    // Raised after both checks, so listeners do not hear of a purchase that Buy is about to undo.
    EventController::TriggerEvent(EventID::EVENT_TALENT_PURCHASED_UI_UPDATE);
    return true;
}

void TalentPurchasePopup::ShowNotKept() { settings.description.SetText(settings.notKeptText); }

void TalentPurchasePopup::ShowBuyButton(bool affordable) {
    ShowTalentPrice(settings.cost, *currentTalent, settings.freeText, affordable);
    ShowAffordable(settings.buyButton, settings.cost, affordable);
}

void TalentPurchasePopup::ExplainRefusal() {
    // The null test has to come before IsBought, as no talent is set until the first opening.
    const bool isOnOffer =
        settings.popup.IsOn() && currentTalent && !currentTalent->IsBought(PlayerRecord().PurchasedTalents);
    if (isOnOffer) settings.refusal.Say(settings.notEnoughText, settings.cost);
}

void TalentPurchasePopup::ClosePopUp() {
    AudioHandler::PlayGenericUIButtonClickAudio();
    settings.popup.TurnOff();
}

}  // namespace Orvane::Valdrost
