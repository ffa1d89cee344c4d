#pragma once

#include "platform/navigation/NodeGrid.h"
#include "platform/navigation/Path.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"

#include <string>

struct GridGraphSettings {
    std::string name;
    float nodeSize = 1;
    /// A node is blocked by a collider of these layers at its centre.
    LayerMask obstacles;
};

/// Square nodes on level ground, centred on the graph's object. It has none until it is given dimensions, and knows
/// of obstacles only as its last scan found them. Agents and others find it by name through `Navigation`.
class GridGraph final : public Component {
public:
    /// As near as a walker can come to a point.
    struct Approach {
        Vec3 point;
        /// It is the point itself, or the edge of the blocked node that the point stands on.
        bool arrives;
    };

    explicit GridGraph(GridGraphSettings inSettings) : settings(std::move(inSettings)) {}

    const std::string& Name() const { return settings.name; }
    float NodeSize() const { return settings.nodeSize; }
    const NodeGrid& Nodes() const { return nodes; }

    /// Every node is walkable until the next scan.
    void SetDimensions(Vec2i size);
    void Scan();
    /// Scans only the node under the position.
    void UpdateNodeAt(Vec3 position);

    /// The node under the position, which may be one just outside the grid.
    GridNode NodeAt(Vec3 position) const;
    Vec3 PositionOf(GridNode node) const;
    /// The walkable node whose centre is nearest; nothing when there is none at all.
    std::optional<GridNode> NearestWalkable(Vec3 position) const;
    bool IsPathPossible(GridNode from, GridNode to) const { return nodes.AreConnected(from, to); }

    /// The shortest way between the walkable nodes nearest to the two points: `from`, the centre of every node in
    /// between, `to`. False, with an empty path, when there is none.
    bool FindPath(Vec3 from, Vec3 to, Path& path) const;
    /// The straight line crosses only walkable nodes and squeezes past no blocked corner.
    bool IsLineWalkable(Vec3 from, Vec3 to) const;
    Approach ApproachTo(Vec3 from, Vec3 to) const;
    /// The nearest point that is `clearance`, less than half a node, away from blocked nodes and the grid's edge.
    Vec3 KeepClear(Vec3 position, float clearance) const;

private:
    void OnWake() override;
    void OnDestroy() override;

    void ScanNode(GridNode node);
    /// In nodes from the grid's first corner.
    Vec2 GridPoint(Vec3 position) const;
    Vec3 ClosestPointOn(GridNode node, Vec3 position) const;
    std::optional<GridNode> StartNode(Vec3 from, GridNode goal) const;

    GridGraphSettings settings;
    NodeGrid nodes;
    Vec3 corner{0};
    mutable std::vector<GridNode> walk;
};
