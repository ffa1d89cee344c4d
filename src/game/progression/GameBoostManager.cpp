/*
 * Turns level-ups into a queue of owed offers and hands them to the panel one at a time. A
 * level-up appends its level and calls OfferNext, which draws for the front level and marks the
 * offer as out; the pick that answers it is counted, removes that level and calls OfferNext again.
 * The front level thus stays queued while its offer is on show, so a standing taken at that moment
 * still includes it.
 */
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
            // With weights 60, 30 and 10 and a roll of 75, the first boost is passed (75 >= 60)
            // and the second taken (75 < 90); the next draw then totals 70. A boost of weight 0
            // leaves the sum unchanged and so is not taken.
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
    Service<StandingMemory>().gather.Add(Bind(*this, &GameBoostManager::KeepStanding));
    // A restart of the wave still owes the offers that were owed when its checkpoint was written.
    if (const MatchStanding* standing = StandingMemory::ForRecord()) {
        // The counts must be back before OfferNext, since DrawOffer reads them.
        purchaseCounter = standing->picks;
        owedLevels = standing->owedOffers;
        OfferNext();
    }
}

void GameBoostManager::ShowBoostPopup(EventPayload arg) {
    if (isGameOver) return;
    AudioHandler::PlayTempBuffPopUpAudio();
    owedLevels.push_back(arg.As<int>());
    OfferNext();
}

void GameBoostManager::OfferNext() {
    while (!isOfferOut && !isGameOver && !owedLevels.empty()) {
        BoostOffer offer = DrawOffer(owedLevels.front());
        if (offer.empty()) {
            owedLevels.pop_front();
            continue;
        }
        // Set before the panel is called, so that a pick made during that call already finds its
        // offer out.
        isOfferOut = true;
        boostPanel(offer);
    }
}

BoostOffer GameBoostManager::DrawOffer(int level) {
    BoostOffer candidates;
    for (const LevelBoostData& boost : levelBoostData.BoostData) {
        const auto counted = purchaseCounter.find(boost.UniqueId);
        const int timesTaken = counted == purchaseCounter.end() ? 0 : counted->second;
        const bool retired = !boost.IsOneTimeBoost && timesTaken >= LevelBoostData::kMostPicks;
        if (boost.PlayerLevelRequired <= level && !retired) candidates.push_back({timesTaken, &boost});
    }
    return SelectTuplesBasedOnProbability(Utilities::Shuffle(std::move(candidates)), levelBoostData.RarityProbability,
                                          kOfferSize);
}

void GameBoostManager::OnBoostSelected(EventPayload arg) {
    const auto& pick = arg.As<LevelBoostEventData>();
    ++purchaseCounter[pick.UniqueId];
    if (pick.StatBoostType == EStatBoost::EAddCoins) CurrencyManager::Instance()->GrantCoins(int(pick.Amount));
    // A pick with no offer out is still counted but removes no level, which also keeps pop_front
    // off a queue that the end of the match has emptied.
    if (std::exchange(isOfferOut, false)) owedLevels.pop_front();
    OfferNext();
}

void GameBoostManager::OnGameOver() {
    isGameOver = true;
    isOfferOut = false;
    owedLevels.clear();
}

void GameBoostManager::KeepStanding(MatchStanding& standing) const {
    standing.picks = purchaseCounter;
    standing.owedOffers = owedLevels;
}

}  // namespace Orvane::Valdrost
