#include "game/progression/GameBoostManager.h"

#include "game/kit/AudioHandler.h"
#include "game/kit/Utilities.h"
#include "game/progression/BoostTracker.h"
#include "game/progression/CurrencyManager.h"

namespace Orvane::Valdrost {

BoostOffer GameBoostManager::SelectTuplesBasedOnProbability(BoostOffer tuples,
                                                            const std::map<EBoostRarity, float>& probabilityDict,
                                                            int selectionCount) {
    const auto weightOf = [&](const OfferedBoost& offered) {
        const auto found = probabilityDict.find(offered.boost->BoostRarity);
        return found == probabilityDict.end() ? 0 : found->second;
    };
    BoostOffer drawn;
    for (int draw = 0; draw < selectionCount && !tuples.empty(); ++draw) {
        float total = 0;
        for (const OfferedBoost& offered : tuples) total += weightOf(offered);
        const double roll = Service<Random>().NextDouble() * total;

        double sum = 0;
        for (auto offered = tuples.begin(); offered != tuples.end(); ++offered) {
            sum += weightOf(*offered);
            if (roll >= sum) continue;
            drawn.push_back(*offered);
            tuples.erase(offered);
            break;
        }
    }
    return drawn;
}

void GameBoostManager::OnStart() {
    EventController::StartListening(EventID::EVENT_ON_LEVEL_UP, Bind(*this, &GameBoostManager::ShowBoostPopup));
    EventController::StartListening(EventID::EVENT_LEVEL_BOOST_SELECTED,
                                    Bind(*this, &GameBoostManager::OnBoostSelected));
    EventController::StartListening(EventID::EVENT_GAME_OVER, Bind(*this, &GameBoostManager::OnGameOver));
}

void GameBoostManager::ShowBoostPopup(EventPayload arg) {
    if (isGameOver) return;
    AudioHandler::PlayTempBuffPopUpAudio();

    BoostOffer candidates;
    for (const LevelBoostData& boost : levelBoostData.BoostData) {
        const int timesTaken = purchaseCounter[boost.UniqueId];
        const bool retired = !boost.IsOneTimeBoost && timesTaken >= LevelBoostData::kMostPicks;
        if (boost.PlayerLevelRequired <= arg.As<int>() && !retired) candidates.push_back({timesTaken, &boost});
    }
    boostPanel(SelectTuplesBasedOnProbability(Utilities::Shuffle(std::move(candidates)),
                                              levelBoostData.RarityProbability, kOfferSize));
}

void GameBoostManager::OnBoostSelected(EventPayload arg) {
    const auto& pick = arg.As<LevelBoostEventData>();
    ++purchaseCounter[pick.UniqueId];
    if (pick.StatBoostType == EStatBoost::EAddCoins) CurrencyManager::Instance()->GrantCoins(int(pick.Amount));
}

}  // namespace Orvane::Valdrost
