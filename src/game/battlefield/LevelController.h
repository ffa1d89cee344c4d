#pragma once

#include "game/kit/SpawnLocations.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Tessmoor {

/// Where one spawn point's route begins, and where it ends: at the king.
struct PathStartEnd {
    Vec3 StartPoint{0};
    Vec3 EndPoint{0};
};

/// The payload of `EVENT_LEVEL_PREFAB_LOADED`.
struct LevelLoadedPayload {
    /// By `SpawnLocations` value.
    std::vector<Tessmoor::PathStartEnd> PathStartEnd;
    /// In tiles.
    Vec2i MapSize{0};
    /// The spawn points whose routes towers may cut.
    std::vector<Orvane::Valdrost::SpawnLocations> PathCheckExclusionList;
};

/// At the end of the match's first frame, when the first towers stand, it announces the level's routes and camera
/// framing, and hands out the starting coins: the checkpoint's, if there is one.
class LevelController final : public Component {
public:
    struct Settings {
        LevelLoadedPayload layout;
        Vec3 CameraValue{0};
        int StartCurrencyValue = 0;
    };

    explicit LevelController(Settings inSettings) : settings(std::move(inSettings)) {}

private:
    void OnStart() override { StartRoutine(AnnounceLevel()); }

    Routine AnnounceLevel();

    Settings settings;
};

}  // namespace Tessmoor
