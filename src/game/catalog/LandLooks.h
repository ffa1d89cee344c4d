#pragma once

#include "game/catalog/Assets.h"
#include "game/catalog/LevelDataSO.h"
#include "platform/visual/Lighting.h"

namespace Orvane::Valdrost {

/// A model, and the effect that plays on it for as long as it stands, if any.
struct Landmark {
    const Model* model = nullptr;
    const Effect* effect = nullptr;
};

/// How the arenas of one land look.
struct LandLook {
    /// One is picked at random; list a model twice to see more of it.
    using Choice = std::vector<const Model*>;

    Lighting lighting;
    /// The two tones of the chequered field.
    std::array<Color, 2> tiles;
    /// The ground around the field and under its props, and the cracks between tiles.
    Color rim, seam;
    /// Tints the paving on which nothing can be built.
    Color paving;
    /// The cliff's layers, from the top.
    std::array<Color, 3> cliff;
    Color foam, shallows, deeps;
    /// How far the sea shines by itself.
    float seaGlow = 0;

    /// Fill a tile.
    Choice obstacles;
    /// Stand on the rim: the tall ones only where they hide nothing.
    Choice tallProps, lowProps;
    /// Flat enough for a tower to stand on.
    Choice tufts;
    Choice seaProps;
    /// Loops over the whole scene, from the middle of the sea's surface.
    const Effect* weather = nullptr;
};

/// The scenery of `content/lands.json`.
struct LandLooks {
    /// Both are tinted by the land.
    const Model* tile = nullptr;
    const Model* paving = nullptr;
    Landmark gate;
    /// By `TileType`; the first is empty.
    std::array<Landmark, kEnumCount<TileType>> specialTiles;
    std::array<LandLook, kEnumCount<Land>> lands;

    const LandLook& Of(Land land) const { return lands[std::size_t(land)]; }
};

LandLooks ReadLandLooks(const ContentNode& root, const Assets& assets);

}  // namespace Orvane::Valdrost
