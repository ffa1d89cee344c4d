#pragma once

#include "game/catalog/Loot.h"
#include "game/kit/EventController.h"
#include "game/progression/CurrencyManager.h"
#include "platform/animation/FeedbackPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace Orvane::Valdrost {

/// Shows the match's coins, gems and experience. It is also where a full experience bar becomes a level and where
/// a wave's loot is paid. It must wake after the match has reset the experience.
class CurrencyUIHandler final : public Component, public IEconomyViewUpdater {
public:
    struct Settings {
        ui::Label& coinText;
        ui::Label& gemText;
        ui::Label& xpLevelText;
        ui::ProgressBar& xpSlider;
        FeedbackPlayer& coinFeedback;
        FeedbackPlayer& xpFeedback;
        /// Hidden during the tutorial's first match.
        SceneObject& settingsButton;
    };

    explicit CurrencyUIHandler(const Settings& inSettings) : settings(inSettings) {}

    static CurrencyType GetCurrencyType(Enemy::LootType type);
    void UpdateAppropriateUI(CurrencyType type) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCoinUI();
    void UpdateGemUI();
    void UpdateXPUI();
    void HandleOnWaveComplete(EventPayload arg);
    void HandleOnLevelBoostSelected();
    void HandleFTUEProgress(EventPayload arg);

    Settings settings;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
