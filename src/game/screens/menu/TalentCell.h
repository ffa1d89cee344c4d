#pragma once

#include "game/catalog/TalentInfoSO.h"
#include "game/kit/EventController.h"
#include "platform/core/Signal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace Orvane::Valdrost {

/// One talent in the tree. It shows whether the talent is bought, open or locked, and reports a tap unless locked.
class TalentCell final : public Component {
public:
    /// The line that comes from a prerequisite. It lights up when that is bought.
    struct Link {
        int prerequisite;
        ui::Rect& litLine;
    };

    struct Settings {
        const TalentInfoSO& data;
        ui::Gradient purchasedColors, lockedColors;
        ui::Panel& bgGradient;
        ui::Image& displayImage;
        /// Each of these shows in one state: open, locked, not bought, bought.
        ui::Rect& haloImage;
        ui::Rect& lockMark;
        ui::Rect& priceTag;
        /// On the tag; red while the player cannot pay it.
        ui::Label& price;
        ui::Rect& boughtMark;
        std::vector<Link> links;
    };

    /// How grey the picture of a talent that is not bought is.
    static constexpr float kOnOfferGrey = 0.2f, kLockedGrey = 0.6f;

    explicit TalentCell(Settings inSettings) : settings(std::move(inSettings)) {}

    Signal<const TalentInfoSO&> OnClickCallback;

    void SetupCell();
    void OnClick();
    /// Neither locked nor bought.
    bool IsOnOffer() const { return settings.haloImage.Object().IsActiveSelf(); }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void UpdateUI() { SetupCell(); }
    void TintPrice() const;

    Settings settings;
    Subscriptions subscriptions;
    bool isLocked = true;
};

}  // namespace Orvane::Valdrost
