#pragma once

#include "game/kit/CurrencyType.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// "coin", "xp" or "gem"; empty for no currency.
std::string_view IconName(CurrencyType currency);

/// White when the player can pay, red when not.
void TintPrice(ui::Label& label, bool affordable);
/// Writes a price after its currency's icon, and tints it.
void ShowPrice(ui::Label& label, CurrencyType currency, int price, bool affordable = true);
/// Whether the player's count of that currency covers the price now.
bool CanPay(CurrencyType currency, int price);

/// How grey a control is while the player cannot pay for it. Its red price can still be read.
inline constexpr float kUnaffordableGrey = 0.4f;
/// Greys a control that the player cannot pay for, and tints its price. It can still be pressed, to say why not.
void ShowAffordable(ui::Rect& control, ui::Label& price, bool affordable);

/// Shakes a price that could not be paid, which must rest at its placement. Returns the tween.
TweenId ShakePrice(ui::Rect& price);

/// Says why a control has not done what it was pressed for: its price shakes, and a short line pops up in a
/// bubble, stays as long as a refused drop's line does, and shrinks away.
class Refusal final : public Component {
public:
    /// The last of the time that a line stays, in which it shrinks away.
    static constexpr float kShrinkSeconds = 0.3f;

    /// A line stays `inSeconds` from the moment it is said to the moment it has gone.
    Refusal(ui::Rect& inBubble, ui::Label& inLine, float inSeconds);

    /// `price` must rest at its placement.
    void Say(std::string_view why, ui::Rect& price);
    /// A refusal with no price to it.
    void Say(std::string_view why);
    /// Takes the line away at once.
    void Hide();

private:
    ui::Rect& bubble;
    ui::Label& line;
    float seconds;
    TweenId shrink{}, shake{};
};

}  // namespace Orvane::Valdrost
