#pragma once

#include "game/catalog/LevelBoostSO.h"
#include "game/kit/EventController.h"

namespace Orvane::Valdrost {

struct OfferedBoost {
    int timesTaken;
    const LevelBoostData* boost;
};

/// In the order of the draw.
using BoostOffer = std::vector<OfferedBoost>;

/// Draws an offer of boosts at each level-up, counts the picks, and pays those that are coins.
class GameBoostManager final : public Component {
public:
    static constexpr int kOfferSize = 3;

    /// `inBoostPanel` shows an offer, which may be short or empty.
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
    void OnGameOver() { isGameOver = true; }

    const LevelBoostSO& levelBoostData;
    Delegate<const BoostOffer&> boostPanel;
    std::map<int, int> purchaseCounter;
    bool isGameOver = false;
};

}  // namespace Orvane::Valdrost
