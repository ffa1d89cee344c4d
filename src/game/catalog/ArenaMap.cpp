/*
 * Turns rows of text into an arena's grid of cells, and works out where a cell lies and which way
 * a gate faces. ReadArenaMap notes the king and the gates by their signs while it collects the
 * cells, and puts the gates in order once all rows are in. The two geometry methods rely on the
 * size, cells and king that it has filled in.
 */
#include "game/catalog/ArenaMap.h"

#include "platform/storage/ContentNode.h"

#include <fmt/core.h>

#include <map>

namespace Orvane::Valdrost {
namespace {

// The order is that of the gates: '1' becomes gate 0 and '0' becomes gate 9.
constexpr std::string_view kGateSigns = "1234567890";
/// Far wider and longer than any island that fits on a phone, and small enough to route round at every placement.
constexpr int kLongestSide = 40;

MapCell CellOf(char sign, const ContentNode& row) {
    if (kGateSigns.find(sign) != std::string_view::npos) return {Ground::Gate};
    switch (sign) {
        case '.': return {Ground::Free};
        case '=': return {Ground::NoBuild};
        case '#': return {Ground::Prop};
        case '_': return {Ground::Hole};
        case 'K': return {Ground::King};
        case 'i': return {Ground::NoBuild, TileType::ICE};
        case 'h': return {Ground::NoBuild, TileType::HEALTH};
        case 'm': return {Ground::NoBuild, TileType::MAGMA};
        default: row.Fail(fmt::format("'{}' is no kind of tile", sign));
    }
}

}  // namespace

// In a map of 8 by 10 cells, cell (0, 0) lies at x = 2.5 - 20 = -17.5 and z = 2.5 - 25 = -22.5.
Vec3 ArenaMap::PositionOf(Vec2i cell) const {
    return Vec3{float(cell.x) + 0.5f, 0, float(cell.y) + 0.5f} * kTileSize - Extents();
}

Vec3 ArenaMap::GateFacing(Vec2i gate) const {
    // Tuples compare from the left: open ground ahead outweighs an edge or hole behind, and the
    // pull towards the king only settles ties. If all three are equal, the earlier entry in
    // `steps` wins.
    const auto meritOf = [&](Vec2i step) {
        const Vec2i toKing = king - gate;
        const bool opensOntoGround = At(gate + step).IsWalkable();
        const bool backsOntoEdge = At(gate - step).ground == Ground::Hole;
        return std::tuple{opensOntoGround, backsOntoEdge, toKing.x * step.x + toKing.y * step.y};
    };
    const Vec2i steps[] = {{0, -1}, {1, 0}, {-1, 0}, {0, 1}};
    const Vec2i best = *std::ranges::max_element(steps, {}, meritOf);
    return {best.x, 0, best.y};
}

ArenaMap ReadArenaMap(const ContentNode& rows) {
    ArenaMap map;
    std::map<char, Vec2i> landmarks;
    const std::vector<ContentNode> items = rows.Items();
    rows.Check(!items.empty() && std::ssize(items) <= kLongestSide,
               fmt::format("must have 1 to {} rows", kLongestSide));
    // Runs backwards, so that the last row becomes row 0. `size.y` serves as the index of the row
    // being read and grows only after it.
    for (auto row = items.rbegin(); row != items.rend(); ++row, ++map.size.y) {
        const auto signs = row->As<std::string>();
        if (map.size.y == 0) map.size.x = int(signs.size());
        row->Check(!signs.empty() && std::ssize(signs) <= kLongestSide,
                   fmt::format("must have 1 to {} columns", kLongestSide));
        // `At` finds a cell by y * size.x + x, which needs rows of one length.
        row->Check(int(signs.size()) == map.size.x, "is not as long as the last row");
        for (int column = 0; column < map.size.x; ++column) {
            const Ground ground = map.cells.emplace_back(CellOf(signs[column], *row)).ground;
            if (ground != Ground::Gate && ground != Ground::King) continue;
            const bool isNew = landmarks.emplace(signs[column], Vec2i{column, map.size.y}).second;
            row->Check(isNew, fmt::format("has a second '{}'", signs[column]));
        }
    }

    // Has to precede the lookup below, which would add an entry for a missing king.
    rows.Check(landmarks.contains('K'), "has no king");
    map.king = landmarks['K'];
    for (const char sign : kGateSigns) {
        if (!landmarks.contains(sign)) break;
        map.gates.push_back(landmarks[sign]);
    }
    // The extra one is the king. Signs 1, 2 and 4 give two gates, since the loop stops at 3, and 2
    // + 1 is not the 4 landmarks found.
    rows.Check(!map.gates.empty() && map.gates.size() + 1 == landmarks.size(),
               "needs gates numbered from 1, without gaps");
    return map;
}

}  // namespace Orvane::Valdrost
