#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

#include <map>

class FeedbackPlayer;
class TowerBase;

namespace Tessmoor {

/// Holes and props come from the map and never change.
enum class ETileState { EWalkable, EUnWalkable, ETowerOccupied, EPropBlocker };

/// One cell of the field, and the tower on it. It shows its state as its object's physics layer, which is how the
/// path graphs come to know of it.
class GridTileV2 final : public Component {
public:
    struct Settings {
        ETileState tileState = ETileState::EWalkable;
        bool canPlaceTower = true;
        FeedbackPlayer* placedFeedback = nullptr;
        /// For a tile with looks of its own; an arena's island draws all of its tiles. Only the look of the state that
        /// the tile is enabled in shows.
        std::map<ETileState, SceneObject*> visualMap;
    };

    explicit GridTileV2(Settings inSettings) : settings(std::move(inSettings)), tileState(settings.tileState) {}

    Signal<const GridTileV2&> layerChanged;

    /// Column and row.
    Vec2i GridID() const { return gridID; }
    Vec2i GetCoordinate() const { return gridID; }
    void SetID(int x, int y) { gridID = {x, y}; }

    ETileState State() const { return tileState; }
    /// A tower could stand here.
    bool IsAvailable() const { return tileState == ETileState::EWalkable && settings.canPlaceTower; }
    TowerBase* ContainedTower() const { return containedTower.Get(); }
    void SetOccupancy(TowerBase& tower);
    void RemoveOccupancy();

    /// While a tower is held over it, a walkable tile blocks the preview graph, though not the enemies'.
    void ShowAsBlockingPlacement();
    void ResetBackToOriginalType();

    void OnTowerPlaced(float intensity) const;

private:
    void OnEnable() override;

    void OnValueChanged();
    void ApplyState();
    void SetLayer(int layer);

    Settings settings;
    ETileState tileState;
    Handle<TowerBase> containedTower;
    Vec2i gridID{0};
};

}  // namespace Tessmoor
