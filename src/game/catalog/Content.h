#pragma once

#include "game/catalog/Assets.h"
#include "game/catalog/BattlefieldConfig.h"
#include "game/catalog/EconomyConfig.h"
#include "game/catalog/FTUEData.h"
#include "game/catalog/HudData.h"
#include "game/catalog/LandLooks.h"
#include "game/catalog/LevelBoostSO.h"
#include "game/catalog/LevelDataSO.h"
#include "game/catalog/MenuContent.h"
#include "game/catalog/ProjectConfig.h"
#include "game/catalog/RuneDataSO.h"
#include "game/catalog/ShotDesign.h"
#include "game/catalog/SoundTable.h"
#include "game/catalog/TalentInfoSO.h"
#include "game/catalog/ThemeColors.h"
#include "game/catalog/UnitEffects.h"

#include <memory>

namespace Orvane::Valdrost {

/// Everything authored, read and checked once at start-up. It outlives the run, so components keep references
/// into it. Only `scenes/` sees all of it; everyone else is handed the record that they need.
/// A copy shares the assets, and may be changed to try other numbers.
struct Content {
    /// Throws `ContentError` for the first thing that is missing, malformed or refers to nothing.
    explicit Content(const ContentFolder& folder);

    std::shared_ptr<const Assets> assets;
    SoundTable sounds;
    ProjectConfig project;
    EconomyConfig economy;

    LevelBoostSO boosts;
    TalentsDataSO talents;
    RuneDataSO runes;
    FTUEData tutorial;

    UnitEffects unitEffects;
    ShotTable shots;
    TowerLevelData towers;
    EnemyDatabase enemies;
    BattlefieldConfig battlefield;
    LevelDataSO levels;

    ThemeColors theme;
    MenuContent menu;
    HudData hud;
    LandLooks lands;
};

}  // namespace Orvane::Valdrost
