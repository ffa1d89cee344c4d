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
    if (talent.Cost == 0) label.SetText(freeText);
}

void TalentPurchasePopup::OpenPopupWithData(const TalentInfoSO& obj, bool inCanBuy, bool bought) {
    settings.popup.TurnOn();
    settings.title.SetText(obj.DisplayTitle);
    settings.description.SetText(obj.DisplayText);
    settings.displayImage.sprite = obj.DisplaySprite;
    settings.buyButton.SetVisible(!bought);
    settings.boughtMark.SetVisible(bought);
    ShowTalentPrice(settings.cost, obj, settings.freeText, inCanBuy);
    currentTalent = &obj;
    canBuy = inCanBuy && !bought;
    if (inCanBuy && bought) Log::Warning("You have already bought it why is this still can buy? {0}", obj.DisplayTitle);
}

void TalentPurchasePopup::OnBuyTalent() {
    // One purchase for each opening, however often the button is hit.
    if (!std::exchange(canBuy, false)) return;
    AudioHandler::PlayGenericUIButtonClickAudio();
    settings.popup.TurnOff();
    CurrencyManager::Instance()->UpdateCurrencyCount(currentTalent->SinkCoinType, -std::int64_t{currentTalent->Cost});
    AddTalent(*currentTalent);
    FTUEController::Instance()->ProgressFTUEPhase(FTUEData::kTalentsStage);
}

void TalentPurchasePopup::AddTalent(const TalentInfoSO& obj) {
    if (obj.BoostType == EStatBoost::ETowerUnlock) PlayerRecord().UnlockedTowers.push_back(obj.AffectedTower);
    CurrencyManager::Instance()->SaveDataNow();
    GameDataManager::GetInstance().AddPurchasedTalent(obj.UniqueID);
    // Where a price in anything but gems is kept.
    Service<Preferences>().Flush();
    EventController::TriggerEvent(EventID::EVENT_TALENT_PURCHASED_UI_UPDATE);
}

void TalentPurchasePopup::ClosePopUp() {
    AudioHandler::PlayGenericUIButtonClickAudio();
    settings.popup.TurnOff();
}

}  // namespace Orvane::Valdrost
