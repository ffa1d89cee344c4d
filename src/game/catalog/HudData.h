#pragma once

#include "game/catalog/IGUpgradeData.h"
#include "platform/storage/ContentNode.h"

#include <array>
#include <string>
#include <vector>

namespace Orvane::Valdrost {

struct Assets;
struct TowerLevelData;

/// The texts, delays and prices of the match's interface, from `content/hud.json`. Times are in seconds.
struct HudData {
    struct Cards {
        /// By the number of cards shown, from none to one for every tower type.
        std::vector<float> buttonMinWidthMap;
        std::string summon;
    };
    struct UpgradeAll {
        IGUpgradeData upgradeData;
        std::string caption, prefix;
    };
    struct UpgradeByType {
        /// The first purchase costs this, the second twice this, and so on.
        int upgradeCost = 0;
        std::string caption, title;
    };
    struct TowerOptions {
        /// The first arena index in which the panel may be introduced.
        int EventTriggerLevel = 1;
        float TowerDestroyTimer = 0.1f;
        /// {0} is the tower's name and {1} its level.
        std::string title;
        std::string upgrade, sell;
    };
    struct RefusedDrop {
        /// Why a drop was refused: the tile is taken, the route would close, the coins are short.
        std::array<std::string, 3> reasons;
        float seconds = 2;
    };
    struct WaveAlert {
        float IndicatorDuration = 2;
        float waveIndicatorDelayStart = 0, waveIndicatorDelay = 0;
        std::string WaveTextPrefix = "WAVE ";
    };
    struct WaveTimer {
        /// How long the ribbon stays after a countdown begins, and after it ends.
        float nextWaveInDuration = 0, waveOneDuration = 0;
        std::string timerPrefix;
        /// {0} is the wave's number, and in the first {1} is the number of waves.
        std::string waveIncomingText, waveIncomingRibbonText;
    };
    struct Skip {
        float introDelay = 1, introDuration = 2;
        std::string caption, introduction;
    };
    struct Restart {
        std::string title, explanation, wave, level;
    };
    struct BoostOffer {
        std::string title, prompt;
    };
    /// The end of a match, won or lost.
    struct Result {
        std::string title, message, gems, menu, again;
    };
    struct SpecialTiles {
        struct Row {
            Sprite icon;
            std::string name, effect;
        };
        std::string title;
        std::vector<Row> rows;
    };

    Cards cards;
    UpgradeAll upgradeAll;
    UpgradeByType upgradeByType;
    TowerOptions towerOptions;
    RefusedDrop refusedDrop;
    WaveAlert waveAlert;
    WaveTimer waveTimer;
    Skip skip;
    Restart restart;
    BoostOffer boostOffer;
    Result win, loss;
    SpecialTiles specialTiles;
    /// On the button that closes an announcement, and under a tutorial text that waits for a tap.
    std::string dismiss, tapToContinue;
    /// Over a control whose price the coins do not cover, when it is pressed.
    std::string notEnoughCoins;
};

HudData ReadHud(const ContentNode& root, const Assets& assets, const TowerLevelData& towers);

}  // namespace Orvane::Valdrost
