#pragma once

#include "platform/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

/// A node of a grid graph: its column and row.
using GridNode = Vec2i;

/// Which nodes are walkable, and the shortest walks between them: in eight directions, a diagonal costing the root
/// of two and needing both nodes beside it free. One search serves every walk to a goal until a node changes.
class NodeGrid {
public:
    explicit NodeGrid(Vec2i inSize = Vec2i{0});

    Vec2i Size() const { return size; }
    bool Contains(GridNode node) const { return node.x >= 0 && node.y >= 0 && node.x < size.x && node.y < size.y; }
    /// False outside the grid.
    bool IsWalkable(GridNode node) const { return Contains(node) && walkable[IndexOf(node)]; }
    void SetWalkable(GridNode node, bool value);
    /// Grows whenever a node changes.
    std::uint32_t Version() const { return version; }

    /// Both are walkable, and in one area.
    bool AreConnected(GridNode a, GridNode b) const;
    /// In nodes. The two are connected.
    float WalkLength(GridNode from, GridNode to) const;
    /// Every node of the shortest walk that turns least, both ends included. The two are connected.
    void Walk(GridNode from, GridNode to, std::vector<GridNode>& nodes) const;

private:
    static constexpr int kDirectionCount = 8;

    /// How to reach one goal from one node.
    struct Signpost {
        int length;
        /// The fewest turns on a shortest walk that leaves in each direction.
        std::array<std::uint16_t, kDirectionCount> turns;

        int TurnsAfter(int arrivedIn, int leaveIn) const;
        int BestDirection(int arrivedIn) const;
    };
    struct Search {
        std::uint32_t version = 0;
        std::vector<Signpost> signposts;
    };

    int IndexOf(GridNode node) const { return node.y * size.x + node.x; }
    GridNode NodeOf(int index) const { return {index % size.x, index / size.x}; }
    bool CanStep(GridNode from, Vec2i step) const;
    void FindAreas() const;
    const std::vector<Signpost>& SignpostsTo(GridNode goal) const;

    Vec2i size;
    std::vector<std::uint8_t> walkable;
    std::uint32_t version = 1;

    // Worked out when first asked for.
    mutable std::vector<int> areas;
    mutable std::uint32_t areasVersion = 0;
    mutable std::vector<Search> searches;
    /// Length so far and node index.
    mutable std::vector<std::pair<int, int>> open;
};
