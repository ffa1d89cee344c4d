#pragma once

#include "game/catalog/LevelBoostSO.h"
#include "game/kit/EventController.h"
#include "game/progression/MatchStanding.h"

namespace Orvane::Valdrost {

struct OfferedBoost {
    int timesTaken;
    const LevelBoostData* boost;
};

/// In the order of the draw.
using BoostOffer = std::vector<OfferedBoost>;

/// Offers boosts at each level-up, counts the picks, and pays those that are coins. It hands out one offer at a
/// time: a level gained while an offer waits to be answered is owed, and its offer is drawn once a pick has
/// answered the one before, so that it counts that pick.
class GameBoostManager final : public Component {
public:
    static constexpr int kOfferSize = 3;

    /// `inBoostPanel` shows an offer, which is never empty, until one of its boosts is picked.
    GameBoostManager(const LevelBoostSO& inLevelBoostData, Delegate<const BoostOffer&> inBoostPanel)
        : levelBoostData(inLevelBoostData), boostPanel(std::move(inBoostPanel)) {}

    /// Draws by the weight of each boost's rarity, and no boost twice.
    static BoostOffer SelectTuplesBasedOnProbability(BoostOffer tuples,
                                                     const std::map<EBoostRarity, float>& probabilityDict,
                                                     int selectionCount);

private:
    void OnStart() override;
    void ShowBoostPopup(EventPayload arg);
    void OnBoostSelected(EventPayload arg);
    void OnGameOver();
    /// Hands the panel the offer of the first level owed, unless one is out. A level for which nothing is left
    /// to offer is passed over.
    void OfferNext();
    BoostOffer DrawOffer(int level);
    void KeepStanding(MatchStanding& standing) const;

    const LevelBoostSO& levelBoostData;
    Delegate<const BoostOffer&> boostPanel;
    std::map<int, int> purchaseCounter;
    /// The levels whose offer has not been answered yet; the first is out when `isOfferOut`.
    std::deque<int> owedLevels;
    bool isOfferOut = false;
    bool isGameOver = false;
};

}  // namespace Orvane::Valdrost
