#pragma once

#include "game/screens/hud/TowerSpawnButton.h"
#include "game/screens/tutorial/UiFTUE.h"

namespace Orvane::Valdrost {

/// Greys the tower cards that a tutorial step keeps the finger from, so that none looks as if it could be dragged.
class CardFence final : public Component {
public:
    CardFence(const UiFTUE& inOverlay, std::vector<TowerSpawnButton*> inCards)
        : overlay(inOverlay), cards(std::move(inCards)) {}

private:
    void OnFrame(float) override {
        for (TowerSpawnButton* card : cards) card->ShowFencedOff(overlay.Stops(card->Element().ScreenCentre()));
    }

    const UiFTUE& overlay;
    std::vector<TowerSpawnButton*> cards;
};

}  // namespace Orvane::Valdrost
