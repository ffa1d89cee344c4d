#pragma once

#include "platform/storage/ContentNode.h"

/// What a step of the tutorial is about. Each scene knows how to find its own.
enum class FTUETarget {
    None,
    King,
    CoinCounter,
    /// A drag from that card, the first or second that is no wall, to the grid blocker's opening.
    FirstCard,
    SecondCard,
    PlacedTower,
    UpgradeButton,
    SellButton,
    RunesTab,
    Rune,
    BuyRune,
    EquipRune,
    Talent,
    BuyTalent
};

constexpr auto EnumNames(FTUETarget) {
    return NameList("None", "King", "CoinCounter", "FirstCard", "SecondCard", "PlacedTower", "UpgradeButton",
                    "SellButton", "RunesTab", "Rune", "BuyRune", "EquipRune", "Talent", "BuyTalent");
}

/// The tutorial: stages, each a row of steps.
struct FTUEData {
    static constexpr int kFirstMatchStage = 0;
    static constexpr int kRunesStage = 1;
    static constexpr int kTalentsStage = 2;
    static constexpr int kTowerOptionsStage = 3;

    /// The overlay's backgrounds. The first dims the screen and takes a tap anywhere; the other two let only the
    /// target be touched, with and without dimming the rest.
    enum Background { kTapAnywhere, kSpotlight, kClearSpotlight, kBackgroundCount };

    /// One step.
    struct FTUELevelData {
        FTUETarget target = FTUETarget::None;
        bool showHand = false;
        bool isSwipeHand = false;
        /// A stage that ends after this step is recorded as done for good.
        bool lockIndex = false;
        bool pauseGame = false;
        /// From the target, and from where the popup would put itself, in interface units.
        Vec2 handPos{0}, popupPos{0};
        bool EnableGridBlocker = false;
        /// Of its opening, from the point halfway between the first gate and the king.
        Vec3 GridBlockerPosition{0};
        std::string textBoxText;
        /// Said instead when the player cannot do what the step asks. A tap then ends the stage.
        std::string excuseText;
        /// The overlay's background; negative for none.
        int bgIndex = -1;
    };

    /// One stage.
    struct FTUEPhaseData {
        std::vector<FTUELevelData> ftueLevelDataList;
    };

    /// The payload of `EVENT_FTUE_PROGRESS` when a step begins.
    struct FTUETriggerData {
        /// The stage, and the step within it.
        int index;
        int currentPhase;
        FTUELevelData ftueLevelData;
    };

    std::vector<FTUEPhaseData> ftueDataCollection;

    int pCollectionCount() const { return int(ftueDataCollection.size()); }
    const FTUEPhaseData& GetFTUEDataByIndex(int index) const { return ftueDataCollection.at(index); }
    int GetPhaseCount(int index) const { return int(GetFTUEDataByIndex(index).ftueLevelDataList.size()); }
};

FTUEData ReadTutorial(const ContentNode& root);
