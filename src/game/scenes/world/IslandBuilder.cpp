/*
 * Generates an island's geometry from its map, appending props and coloured quads to the caller's
 * model. Tiles come from the cells, and everything around them from the traced coast, on which
 * bands are stacked from the rim down to the waterline or keel. Two sources of variety are at
 * work: `random` picks and places props, so its result depends on the order of calls, while Wobble
 * depends only on place and salt, so neighbouring pieces meet.
 */
#include "game/scenes/world/IslandBuilder.h"

namespace Orvane::Valdrost {
namespace {

constexpr float kTile = ArenaMap::kTileSize;
/// The ground that the tiles lie on.
constexpr float kGroundLevel = -0.22f;
constexpr float kTuftChance = 0.3f;
/// The sea is shaded this many tiles out from the map; from there it runs on, plain, to the horizon.
constexpr int kSeaMargin = 4;
constexpr float kHorizon = 250;
constexpr float kShallowsWidth = 15;
constexpr int kSeaPropTries = 70;

}  // namespace

// The seed is the number of coast stretches, so `coast` must stay declared before `random`. The
// arena and the looks are kept by reference and must outlive the builder.
IslandBuilder::IslandBuilder(Model& inModel, const Arena& arena, const LandLooks& inLooks)
    : model(inModel),
      map(arena.map),
      looks(inLooks),
      land(inLooks.Of(arena.land)),
      coast(TraceCoast(arena.map)),
      random(coast.size()) {}

void IslandBuilder::AddIsland() {
    // From near to far, so that little is drawn only to be covered.
    for (int i = 0; i < map.size.x * map.size.y; ++i) AddCell({i % map.size.x, i / map.size.x});
    for (const CoastStretch& stretch : coast) {
        AddRimProp(stretch);
        AddRim(stretch);
        AddCliff(stretch);
    }
}

void IslandBuilder::AddCell(Vec2i cell) {
    const auto [ground, special] = map.At(cell);
    const Vec3 centre = map.PositionOf(cell);
    // A hole gets no ground at all; AddSea fills it with water.
    if (ground == Ground::Hole) return;
    if (ground == Ground::Prop) {
        Scatter(land.obstacles, centre + kUp * kGroundLevel, 0.95f, 1.1f);
        return AddSquare(centre + kUp * kGroundLevel, land.rim);
    }

    // Drawn even for free tiles, which do not use it. Moving it into the branches would shift
    // every later draw and so change the island.
    const Quat quarterTurns = EulerRotation({0, 90 * random.Below(4), 0});
    // The gate stands on top of whatever the branches below lay in its cell.
    if (ground == Ground::Gate) model.Append(*looks.gate.model, {centre, LookRotation(map.GateFacing(cell))});
    if (special != TileType::DEFAULT) {
        model.Append(*looks.specialTiles[std::size_t(special)].model, {centre, quarterTurns});
    } else if (ground != Ground::Free) {
        model.Append(*looks.paving, {centre, quarterTurns}, land.paving);
        AddSquare(centre + kUp * kGroundLevel, land.seam);
    } else {
        const Vec2 spot = random.InsideUnitCircle() * 1.6f;
        if (random.Value() < kTuftChance) Scatter(land.tufts, centre + Vec3{spot.x, 0, spot.y}, 0.8f, 1.15f);
        // The two tile colours alternate like a chessboard: cell {2, 3} takes colour 1 and its
        // neighbour {3, 3} colour 0.
        model.Append(*looks.tile, {centre}, land.tiles[(cell.x + cell.y) % 2].Shaded(random.Range(0.985f, 1.015f)));
    }
}

void IslandBuilder::AddRim(const CoastStretch& stretch) {
    const auto& [left, right] = stretch;
    const Vec3 down = kUp * kGroundLevel;
    const Color edge = land.rim.Shaded(1.06f);
    model.AddQuad({{{left.At(0, kGroundLevel), edge},
                    {left.position + down, land.rim},
                    {right.position + down, land.rim},
                    {right.At(0, kGroundLevel), edge}}},
                  0, true);
    // The lower contour must equal the first one in AddCliff's profile, or a gap opens between rim
    // and cliff.
    AddBand(stretch, {0, kGroundLevel, 0}, {0.35f, -1.1f, 0.15f}, edge, land.rim.Shaded(0.9f));
}

void IslandBuilder::AddCliff(const CoastStretch& stretch) {
    // Layer n spans contours n and n + 1, so these four contours serve at most three cliff
    // colours.
    constexpr Contour kProfile[] = {{0.35f, -1.1f, 0.15f}, {0.1f, -2.4f, 0.3f}, {0.5f, -3.9f, 0.4f}, kWaterline};
    for (std::size_t layer = 0; layer < land.cliff.size(); ++layer) {
        const Color color = land.cliff[layer].Shaded(1 + 0.05f * Wobble(stretch[0].position, int(layer) + 9));
        // The top of the first layer is darkened, as if in the shade of the rim.
        AddBand(stretch, kProfile[layer], kProfile[layer + 1], color.Shaded(layer == 0 ? 0.8f : 1), color);
    }
}

void IslandBuilder::AddRimProp(const CoastStretch& stretch) {
    const auto& left = stretch[0];
    const auto& right = stretch[1];
    const float width = std::min(left.rimWidth, right.rimWidth);
    // At 0 this is the middle of the tiles' edge, at 1 a random point along the rim's outer edge.
    const auto spot = [&](float across) {
        const Vec3 inner = (left.position + right.position) / 2.0f + kUp * kGroundLevel;
        return glm::mix(inner, glm::mix(left.At(0, kGroundLevel), right.At(0, kGroundLevel), random.Value()), across);
    };
    // Rim widths vary by a fifth. A full far rim of 5.5 is at least 4.4 and passes here; a side
    // rim of 2.3 lies between 1.84 and 2.76 and takes the next branch; a hole's rim of 0.3 stays
    // bare.
    if (width > 4) {
        Scatter(land.tallProps, spot(random.Range(0.55f, 0.85f)), 0.8f, 1.25f);
        if (random.Value() < 0.4f) Scatter(land.lowProps, spot(0.25f), 0.7f, 1.1f);
    } else if (width > 1.5f && random.Value() < 0.55f) {
        // Coast that faces the near side has a negative z, and a tall prop there would stand in
        // front of the field.
        const bool hidesNothing = left.outward.z >= 0 && right.outward.z >= 0;
        if (hidesNothing && random.Value() < 0.35f) return Scatter(land.tallProps, spot(0.7f), 0.55f, 0.8f);
        Scatter(land.lowProps, spot(0.55f), 0.7f, 1.15f);
    }
}

void IslandBuilder::AddSea() {
    AddSeaProps();
    for (const CoastStretch& stretch : coast) AddFoam(stretch);
    const auto corner = [&](int x, int z) {
        Vec3 point = Vec3{x, 0, z} * kTile - map.Extents() + kUp * kSeaLevel;
        // Depth is 0 at the shore and 1 from about 15 out; 6 from land, with no wobble, it is 0.4.
        // It is worked out before the point is moved, while the distance still means something.
        const float depth = Clamp01((DistanceToLand(point) + 2.5f * Wobble(point, 1)) / kShallowsWidth);
        // Zero up to the margin and one step past it: x = -5 is clamped to -4, which leaves -1 and
        // pushes the corner 250 outward.
        const Vec2i beyond = Vec2i{x, z} - glm::clamp(Vec2i{x, z}, Vec2i{-kSeaMargin}, map.size + kSeaMargin);
        point += Vec3{beyond.x, 0, beyond.y} * kHorizon;
        return Model::Corner{point, Mix(land.shallows, land.deeps, depth)};
    };
    // The loops run one tile past the margin on each side, and that outer ring is what stretches
    // to the horizon.
    for (int z = -kSeaMargin - 1; z <= map.size.y + kSeaMargin; ++z) {
        for (int x = -kSeaMargin - 1; x <= map.size.x + kSeaMargin; ++x) {
            // Cells outside the map must count as holes here, as they do when the coast is traced.
            if (map.At({x, z}).ground != Ground::Hole) continue;
            model.AddQuad({corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z)}, land.seaGlow);
        }
    }
}

void IslandBuilder::AddSeaProps() {
    const Vec3 reach = map.Extents() + Vec3{14, 0, 22};
    std::vector<Vec3> taken;
    // These are tries, not props: a place that is too close to land or to another prop is dropped,
    // not drawn again.
    for (int i = 0; i < kSeaPropTries; ++i) {
        const Vec3 place{random.Range(-reach.x, reach.x), kSeaLevel, random.Range(-reach.z, reach.z)};
        const bool isCrowded = std::ranges::any_of(taken, [&](Vec3 other) { return glm::distance(other, place) < 9; });
        // The distance is taken from the tiles, not the rim, so more is asked behind the field,
        // where the rim is widest.
        if (isCrowded || DistanceToLand(place) < (place.z > map.Extents().z ? 11 : 7)) continue;
        Scatter(land.seaProps, place, 0.8f, 1.3f);
        taken.push_back(place);
    }
}

void IslandBuilder::AddFoam(const CoastStretch& stretch) {
    const float surface = kSeaLevel + 0.1f;
    // The cliff's foot is at least 0.45 beyond the rim, so foam that starts at 0.1 begins inside
    // the rock and leaves no gap.
    AddBand(stretch, {0.1f, surface, 0}, {1.6f, surface, 0.3f}, land.foam, land.foam, std::max(land.seaGlow, 0.45f));
}

void IslandBuilder::AddUnderside() {
    // The keel's negative reach draws the rock in under the island, so that it tapers.
    constexpr Contour kShoulder{0.1f, -9.5f, 0.8f}, kKeel{-2, -16, 2};
    const Color rock = land.cliff.back();
    for (const CoastStretch& stretch : coast) {
        AddBand(stretch, kWaterline, kShoulder, rock.Shaded(0.92f), rock.Shaded(0.85f));
        AddBand(stretch, kShoulder, kKeel, rock.Shaded(0.8f), rock.Shaded(0.62f));
    }
}

void IslandBuilder::AddBand(const CoastStretch& stretch, Contour from, Contour to, Color fromColor, Color toColor,
                            float glow) {
    const auto at = [](const CoastPoint& point, Contour contour) {
        // The salt comes from the height alone: -2.4 gives 24, and 124 for the rise. Bands that
        // share a contour therefore get identical points and close without a seam.
        const int salt = int(contour.height * -10);
        // What lies on the sea stays level.
        const float rise = std::abs(contour.height - kSeaLevel) > 0.5f ? Wobble(point.position, salt + 100) : 0;
        return point.At(contour.beyondRim + contour.roughness * Wobble(point.position, salt),
                        contour.height + contour.roughness * rise);
    };
    const auto& [left, right] = stretch;
    model.AddQuad({{{at(left, to), toColor},
                    {at(left, from), fromColor},
                    {at(right, from), fromColor},
                    {at(right, to), toColor}}},
                  glow, from.height > to.height);
}

void IslandBuilder::AddSquare(Vec3 centre, Color color) {
    const Vec3 x = kRight * (kTile / 2), z = kForward * (kTile / 2);
    model.AddQuad(
        {{{centre - x - z, color}, {centre - x + z, color}, {centre + x + z, color}, {centre + x - z, color}}});
}

// `choice` must not be empty, since the index is drawn from its size. Each call takes four draws,
// for the prop, turn, size and shade, so one more or less changes all that is scattered
// afterwards.
void IslandBuilder::Scatter(const LandLook::Choice& choice, Vec3 position, float smallest, float largest) {
    const Model& prop = *choice[std::size_t(random.Below(int(choice.size())))];
    const Transform placement{position, EulerRotation({0, random.Range(0, 360), 0}),
                              Vec3{random.Range(smallest, largest)}};
    model.Append(prop, placement, kWhite.Shaded(random.Range(0.93f, 1.04f)));
}

float IslandBuilder::DistanceToLand(Vec3 point) const {
    const auto distanceTo = [&](const CoastStretch& stretch) {
        // Only the first point of each stretch is measured, which is close enough for shading and
        // spacing.
        return glm::distance(stretch[0].position, Flat(point));
    };
    const Vec3 inMap = (point + map.Extents()) / kTile;
    // Rounding down matters left of the map and in front of it: -0.4 becomes -1, outside, where
    // truncation would give cell 0.
    if (map.At(Vec2i{glm::floor(Vec2{inMap.x, inMap.z})}).ground != Ground::Hole) return 0;
    // Relies on a coast that is not empty, so the map needs at least one tile of land.
    return distanceTo(*std::ranges::min_element(coast, {}, distanceTo));
}

}  // namespace Orvane::Valdrost
