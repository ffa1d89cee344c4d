#pragma once

#include "game/progression/CurrencyManager.h"
#include "platform/animation/FeedbackPlayer.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// The menu's gem count. While the menu is up, it is the view that the currency manager redraws.
class GemCounter final : public Component, public IEconomyViewUpdater {
public:
    GemCounter(ui::Label& inCount, FeedbackPlayer& inPulse) : count(inCount), pulse(inPulse) {}

    void UpdateAppropriateUI(CurrencyType type) override {
        if (type != CurrencyType::CURRENCY_GEM) return;
        count.Format("{}", CurrencyManager::Instance()->GetCurrencyCount(type));
        pulse.Play();
    }

private:
    void OnStart() override { CurrencyManager::Instance()->UpdateViewReferences(this); }

    ui::Label& count;
    FeedbackPlayer& pulse;
};

}  // namespace Orvane::Valdrost
