#include "game/scenes/world/Coast.h"

#include "platform/core/Random.h"

namespace Orvane::Valdrost {
namespace {

constexpr float kHalfTile = ArenaMap::kTileSize / 2;
/// The rim is widest behind the field, where trees can stand without hiding it, and narrow around a hole.
constexpr float kSideRim = 2.3f, kFarRim = 5.5f, kHoleRim = 0.3f;

bool IsLand(const ArenaMap& map, Vec2i cell) { return map.At(cell).ground != Ground::Hole; }

/// `half` counts half tiles from the map's near left corner.
CoastPoint PointAt(const ArenaMap& map, Vec2i half) {
    Vec3 outward{0};
    int landAround = 0;
    for (const Vec2i toward : {Vec2i{-1, -1}, Vec2i{1, -1}, Vec2i{-1, 1}, Vec2i{1, 1}}) {
        if (!IsLand(map, Vec2i{glm::floor((Vec2{half} + Vec2{toward} * 0.5f) / 2.0f)})) continue;
        outward -= Vec3{toward.x, 0, toward.y};
        ++landAround;
    }
    // A bay's corner is mitred, so that its two sides do not cross; a cape's is rounded off.
    if (landAround != 3) outward = NormalizedOrZero(outward) * (landAround == 1 ? 1.1f : 1);

    const Vec3 position = Vec3{half.x, 0, half.y} * kHalfTile - map.Extents();
    const Vec2i end = map.size * 2;
    float width = kHoleRim;
    if (half.x == 0 || half.x == end.x || half.y == 0) width = kSideRim;
    if (half.y == end.y) width = std::lerp(kSideRim, kFarRim, Clamp01(outward.z * outward.z));
    return {position, outward, width * (1 + 0.2f * Wobble(position, 0))};
}

}  // namespace

std::vector<CoastStretch> TraceCoast(const ArenaMap& map) {
    std::vector<CoastStretch> coast;
    for (int i = 0; i < map.size.x * map.size.y; ++i) {
        const Vec2i cell{i % map.size.x, i / map.size.x};
        if (!IsLand(map, cell)) continue;
        for (const Vec2i side : {Vec2i{0, -1}, Vec2i{1, 0}, Vec2i{0, 1}, Vec2i{-1, 0}}) {
            if (IsLand(map, cell + side)) continue;
            const Vec2i middle = cell * 2 + 1 + side, along{-side.y, side.x};
            coast.push_back({PointAt(map, middle - along), PointAt(map, middle)});
            coast.push_back({PointAt(map, middle), PointAt(map, middle + along)});
        }
    }
    return coast;
}

float Wobble(Vec3 place, int salt) {
    const auto x = std::uint16_t(std::lround(place.x * 8)), z = std::uint16_t(std::lround(place.z * 8));
    return Random{std::uint64_t(salt) << 32 | std::uint64_t{x} << 16 | z}.Range(-1, 1);
}

}  // namespace Orvane::Valdrost
