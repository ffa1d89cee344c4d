#pragma once

#include "game/catalog/LevelDataSO.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Orvane::Valdrost {

/// Begins a match when it wakes: resets coins and experience (or takes up the level that a restart of the wave goes
/// back to), reports the start, and creates the player's level.
class MapLoader final : public Component {
public:
    using LevelBuilder = std::function<void(SceneObject& level, const Arena&)>;

    MapLoader(const LevelDataSO& inLevels, LevelBuilder inBuildLevel)
        : levelDataSO(inLevels), buildLevel(std::move(inBuildLevel)) {}

private:
    void OnWake() override;

    const LevelDataSO& levelDataSO;
    LevelBuilder buildLevel;
};

}  // namespace Orvane::Valdrost
