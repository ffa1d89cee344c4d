#pragma once

#include "game/catalog/TalentInfoSO.h"
#include "game/screens/theme/PriceLabel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace Orvane::Valdrost {

/// Writes what a talent costs, or `freeText`.
void ShowTalentPrice(ui::Label& label, const TalentInfoSO& talent, std::string_view freeText, bool affordable = true);

/// Presents one talent and sells it. The talent and its price reach the disk in one write.
class TalentPurchasePopup final : public Component {
public:
    struct Settings {
        ui::Window& popup;
        ui::Label& title;
        ui::Label& description;
        ui::Image& displayImage;
        ui::Rect& buyButton;
        ui::Label& cost;
        /// Takes the button's place for a talent that is bought.
        ui::Rect& boughtMark;
        std::string freeText;
        /// Takes the description's place when a purchase could not be stored.
        std::string notKeptText;
        /// Says `notEnoughText` when the buy button is pressed without the gems for it.
        Refusal& refusal;
        std::string notEnoughText;
    };

    explicit TalentPurchasePopup(Settings inSettings) : settings(std::move(inSettings)) {}

    /// `obj` must outlive the popup.
    void OpenPopupWithData(const TalentInfoSO& obj, bool inCanBuy, bool bought);
    void OnBuyTalent();
    /// Takes the price and records the talent once both are stored; false, with nothing changed, when they cannot be.
    static bool Buy(const TalentInfoSO& obj);
    /// Records and saves a talent, together with whatever has been spent. False when that could not be stored.
    static bool AddTalent(const TalentInfoSO& obj);
    void ClosePopUp();
    /// It is open on a talent that the player can pay for.
    bool CanBuy() const { return canBuy && settings.popup.IsOn(); }

private:
    void ShowNotKept();
    void ShowBuyButton(bool affordable);
    void ExplainRefusal();

    Settings settings;
    const TalentInfoSO* currentTalent = nullptr;
    bool canBuy = false;
};

}  // namespace Orvane::Valdrost
