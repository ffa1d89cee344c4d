#pragma once

#include "platform/storage/ContentNode.h"

/// The tutorial: stages, each a row of steps.
struct FTUEData {
    static constexpr int kFirstMatchStage = 0;
    static constexpr int kRunesStage = 1;
    static constexpr int kTalentsStage = 2;
    static constexpr int kTowerOptionsStage = 3;

    /// One step.
    struct FTUELevelData {
        bool showHand = false;
        bool isSwipeHand = false;
        /// A stage that ends after this step is recorded as done for good.
        bool lockIndex = false;
        bool pauseGame = false;
        Vec3 handPos{0};
        Vec3 popupPos{0};
        bool EnableGridBlocker = false;
        Vec3 GridBlockerPosition{0};
        std::string textBoxText;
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

    int pCollectionCount() const { return static_cast<int>(ftueDataCollection.size()); }
    const FTUEPhaseData& GetFTUEDataByIndex(int index) const { return ftueDataCollection.at(index); }
    int GetPhaseCount(int index) const { return static_cast<int>(GetFTUEDataByIndex(index).ftueLevelDataList.size()); }
};

FTUEData ReadTutorial(const ContentNode& root);
