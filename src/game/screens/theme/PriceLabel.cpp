#include "game/screens/theme/PriceLabel.h"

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

void TintPrice(ui::Label& label, bool affordable) { label.SetColor(affordable ? kWhite : kRed); }

void ShowPrice(ui::Label& label, CurrencyType currency, int price, bool affordable) {
    label.Format("<sprite={}>{}", IconName(currency), price);
    TintPrice(label, affordable);
}

}  // namespace Orvane::Valdrost
