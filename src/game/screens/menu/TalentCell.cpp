/*
 * Draws one talent from the player's purchases and reports taps on it. Start builds the whole cell
 * and a purchase event rebuilds it, while currency events only recolour the price.
 */
#include "game/screens/menu/TalentCell.h"

#include "game/kit/AudioHandler.h"
#include "game/progression/FTUEController.h"
#include "game/save/GameDataManager.h"
#include "game/screens/theme/PriceLabel.h"

namespace Orvane::Valdrost {

void TalentCell::OnStart() {
    SetupCell();
    // Kept out of the subscriptions, so disabling the cell does not clear it and a hidden cell
    // still follows purchases.
    EventController::StartListening(EventID::EVENT_TALENT_PURCHASED_UI_UPDATE, Bind(*this, &TalentCell::UpdateUI));
}

void TalentCell::OnEnable() {
    // Gems can come and go while the tree is open, and its prices follow.
    subscriptions.Listen(EventID::EVENT_CURRENCY_UPDATED, Bind(*this, &TalentCell::TintPrice));
    // Catches up on currency changes that came while the cell was disabled.
    TintPrice();
}

void TalentCell::TintPrice() const {
    // Qualified to reach the free function; the bare name would find this method.
    Orvane::Valdrost::TintPrice(settings.price, CanPay(settings.data.SinkCoinType, settings.data.Cost));
}

void TalentCell::SetupCell() {
    const std::vector<int>& purchased = PlayerRecord().PurchasedTalents;
    const bool bought = settings.data.IsBought(purchased);
    isLocked = settings.data.IsLocked(purchased);
    Object().Get<ui::Rect>().interactive = !isLocked;

    settings.displayImage.sprite = settings.data.DisplaySprite;
    // Each picture keeps enough of its colour to be told from its neighbours without a tap.
    settings.displayImage.SetGrey(bought ? 0 : isLocked ? kLockedGrey : kOnOfferGrey);
    settings.bgGradient.style.fill =
        bought ? settings.purchasedColors.Offset(0.5f) : settings.lockedColors.Offset(-0.5f);
    // Taken from the fill just chosen, so it must come after it.
    settings.bgGradient.style.lipColor = settings.bgGradient.style.fill.bottom.Shaded(0.65f);
    // IsOnOffer reads its answer from this halo, so a change to when it shows changes that too.
    settings.haloImage.SetVisible(!bought && !isLocked);
    settings.lockMark.SetVisible(!bought && isLocked);
    settings.priceTag.SetVisible(!bought);
    settings.boughtMark.SetVisible(bought);
    TintPrice();
    for (const Link& link : settings.links)
        link.litLine.SetVisible(std::ranges::count(purchased, link.prerequisite) > 0);
}

void TalentCell::OnClick() {
    if (isLocked) return;
    AudioHandler::PlayGenericUIButtonClickAudio();
    // The tutorial advances before the tap is reported, and a bought talent's tap does both as
    // well.
    FTUEController::Instance()->ProgressFTUEPhase(FTUEData::kTalentsStage);
    OnClickCallback.Raise(settings.data);
}

}  // namespace Orvane::Valdrost
