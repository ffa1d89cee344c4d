/*
 * Shows whether a price can be paid and answers a press that could not be. The free functions keep
 * no state: a caller can ask `CanPay` and pass the answer on to the ones that tint. `Refusal`
 * holds one tween for its bubble and one for the price, and cancels the old one before it starts
 * the next, so a repeated press starts the answer afresh.
 */
#include "game/screens/theme/PriceLabel.h"

#include "game/progression/CurrencyManager.h"

namespace Orvane::Valdrost {

std::string_view IconName(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::CURRENCY_COIN: return "coin";
        case CurrencyType::CURRENCY_XP: return "xp";
        case CurrencyType::CURRENCY_GEM: return "gem";
        case CurrencyType::NULL_: break;
    }
    return {};
}

bool CanPay(CurrencyType currency, int price) {
    return CurrencyManager::Instance()->CheckHasCoinForSink(price, currency);
}

void TintPrice(ui::Label& label, bool affordable) { label.SetColor(affordable ? kWhite : kRed); }

void ShowAffordable(ui::Rect& control, ui::Label& price, bool affordable) {
    control.SetGrey(affordable ? 0 : kUnaffordableGrey);
    TintPrice(price, affordable);
}

Refusal::Refusal(ui::Rect& inBubble, ui::Label& inLine, float inSeconds)
    : bubble(inBubble), line(inLine), seconds(inSeconds) {
    bubble.Object().SetLocalScale(Vec3{0});
}

TweenId ShakePrice(ui::Rect& price) {
    constexpr float kSeconds = 0.4f, kUnits = 7, kShakes = 4;
    SceneObject& shaken = price.Object();
    return Tween::Run(shaken, {kSeconds, Ease::Linear}, [&shaken](float progress) {
        // Four full swings, damped in a straight line to zero, so the price ends exactly at its
        // placement. The first peak, at progress 0.0625, is 7 * 0.9375, about 6.6 units.
        const float swing = std::sin(progress * kShakes * 2 * glm::pi<float>()) * (1 - progress);
        shaken.SetLocalPosition(Vec3{swing * kUnits, 0, 0});
    });
}

void Refusal::Say(std::string_view why, ui::Rect& price) {
    Say(why);
    Tween::Cancel(shake);
    shake = ShakePrice(price);
}

void Refusal::Say(std::string_view why) {
    line.SetText(why);
    Tween::Cancel(shrink);
    // A new line may interrupt the shrinking, so full size is restored first. With 2 seconds, it
    // rests for 1.7 and shrinks for 0.3.
    bubble.Object().SetLocalScale(Vec3{1});
    // At full size for as long as it takes to read, and then gone quickly.
    shrink = Tween::Scale(bubble.Object(), Vec3{0},
                          {kShrinkSeconds, Ease::InQuad, std::max(seconds - kShrinkSeconds, 0.0f)});
}

void Refusal::Hide() {
    Tween::Cancel(shrink);
    bubble.Object().SetLocalScale(Vec3{0});
}

void ShowPrice(ui::Label& label, CurrencyType currency, int price, bool affordable) {
    label.Format("<sprite={}>{}", IconName(currency), price);
    TintPrice(label, affordable);
}

}  // namespace Orvane::Valdrost
