/*
 * Keeps the match counters on screen in step with the currency manager and turns a full experience
 * bar into a level. While enabled it is the manager's registered view, and UpdateAppropriateUI
 * leads to the redraw for one currency. Loot from a finished wave goes into the manager, not
 * straight into the labels. Choosing a level boost clears the experience, the same reset that
 * follows a level gained here.
 */
#include "game/screens/hud/CurrencyUIHandler.h"

#include "game/kit/AudioHandler.h"
#include "game/progression/FTUEController.h"
#include "game/waves/WaveCompleteEventData.h"

namespace Orvane::Valdrost {

using enum CurrencyType;

namespace {

CurrencyManager& Currencies() { return *CurrencyManager::Instance(); }

}  // namespace

CurrencyType CurrencyUIHandler::GetCurrencyType(Enemy::LootType type) {
    switch (type) {
        case Enemy::LootType::XP: return CURRENCY_XP;
        case Enemy::LootType::COIN: return CURRENCY_COIN;
        case Enemy::LootType::GEMS: return CURRENCY_GEM;
    }
    return NULL_;
}

void CurrencyUIHandler::UpdateAppropriateUI(CurrencyType type) {
    switch (type) {
        case CURRENCY_COIN: return UpdateCoinUI();
        case CURRENCY_XP: return UpdateXPUI();
        case CURRENCY_GEM: return UpdateGemUI();
        case NULL_: return;
    }
}

void CurrencyUIHandler::OnEnable() {
    subscriptions.Listen(EventID::EVENT_LEVEL_BOOST_SELECTED,
                         Bind(*this, &CurrencyUIHandler::HandleOnLevelBoostSelected));
    subscriptions.Listen(EventID::EVENT_WAVE_COMPLETED, Bind(*this, &CurrencyUIHandler::HandleOnWaveComplete));
    if (!FTUEController::Instance()->IsFTUEStageComplete(FTUEData::kFirstMatchStage)) {
        settings.settingsButton.SetActive(false);
        subscriptions.Listen(EventID::EVENT_FTUE_PROGRESS, Bind(*this, &CurrencyUIHandler::HandleFTUEProgress));
    }
    // The manager holds this object as its view from here until OnDisable hands it null, so the
    // two calls must stay paired.
    Currencies().UpdateViewReferences(this);
}

void CurrencyUIHandler::OnDisable() {
    subscriptions.Clear();
    // The manager may already be gone when this is disabled, hence the test before Currencies()
    // dereferences it.
    if (CurrencyManager::Instance()) Currencies().UpdateViewReferences(nullptr);
}

void CurrencyUIHandler::UpdateCoinUI() {
    settings.coinFeedback.Play();
    settings.coinText.Format("{}", Currencies().GetCurrencyCount(CURRENCY_COIN));
}

void CurrencyUIHandler::UpdateGemUI() { settings.gemText.Format("{}", Currencies().GetCurrencyCount(CURRENCY_GEM)); }

void CurrencyUIHandler::UpdateXPUI() {
    settings.xpFeedback.Play();
    // Both counts become floats before the division: 50 of 100 gives 0.5, where whole numbers
    // would give 0.
    const auto experience = float(Currencies().GetCurrencyCount(CURRENCY_XP));
    settings.xpSlider.SetValue(experience / float(Currencies().p_CurrentXPLimit()));
    // A restart of the wave may begin above the first level.
    settings.xpLevelText.Format("{}", Currencies().CurrentLevel());
    // Below a full bar nothing more happens. At 100 of 100 the value is 1, so the level rises, its
    // label is rewritten and the experience is reset.
    if (settings.xpSlider.Value() < 1) return;

    AudioHandler::PlayLevelUpAudio();
    settings.xpLevelText.Format("{}", Currencies().UpdateLevel());
    HandleOnLevelBoostSelected();
}

void CurrencyUIHandler::HandleOnWaveComplete(EventPayload arg) {
    for (const Enemy::Loot& loot : arg.As<WaveCompleteEventData>().Wave.LootTable) {
        if (loot.DropCount > 0) Currencies().UpdateCurrencyCount(GetCurrencyType(loot.Type), loot.DropCount);
    }
}

void CurrencyUIHandler::HandleOnLevelBoostSelected() { Currencies().ResetCurrency(CURRENCY_XP); }

void CurrencyUIHandler::HandleFTUEProgress(EventPayload arg) {
    const auto* step = arg.Find<FTUEData::FTUETriggerData>();
    if (step && step->index == FTUEData::kRunesStage) settings.settingsButton.SetActive(true);
}

}  // namespace Orvane::Valdrost
