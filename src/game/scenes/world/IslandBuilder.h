#pragma once

#include "game/catalog/LandLooks.h"
#include "game/scenes/world/Coast.h"
#include "platform/core/Random.h"

namespace Orvane::Valdrost {

/// Makes an arena's scenery as one model. The same map always gives the same island.
class IslandBuilder {
public:
    IslandBuilder(Model& inModel, const Arena& arena, const LandLooks& inLooks);

    /// Tiles, gates, props, the rim and the cliffs.
    void AddIsland();
    /// The sea to the horizon, with its foam and what floats in it.
    void AddSea();
    /// In place of the sea, for a picture: the rock beneath an island that floats in the sky.
    void AddUnderside();

private:
    /// One ring of the coast's profile.
    struct Contour {
        float beyondRim, height;
        /// How far its points stray.
        float roughness;
    };
    static constexpr Contour kWaterline{0.75f, kSeaLevel, 0.3f};

    void AddCell(Vec2i cell);
    void AddRim(const CoastStretch& stretch);
    void AddCliff(const CoastStretch& stretch);
    void AddRimProp(const CoastStretch& stretch);
    void AddFoam(const CoastStretch& stretch);
    void AddSeaProps();
    void AddBand(const CoastStretch& stretch, Contour from, Contour to, Color fromColor, Color toColor, float glow = 0);
    void AddSquare(Vec3 centre, Color color);
    void Scatter(const LandLook::Choice& choice, Vec3 position, float smallest, float largest);
    float DistanceToLand(Vec3 point) const;

    Model& model;
    const ArenaMap& map;
    const LandLooks& looks;
    const LandLook& land;
    std::vector<CoastStretch> coast;
    Random random;
};

}  // namespace Orvane::Valdrost
