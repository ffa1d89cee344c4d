#pragma once

#include "game/battlefield/FramingKeeper.h"
#include "game/battlefield/GridTileV2.h"
#include "game/battlefield/TowerPlacementIndicator.h"
#include "game/catalog/BattlefieldConfig.h"
#include "game/kit/EventController.h"
#include "game/units/towers/TowerTemplateCollection.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"

#include <span>

/// Why a tower dropped on a tile did not stand there.
enum class PlacementRefusal { TileTaken, ClosesRoute, TooDear };

/// Turns a pressed card into a tower on a tile: the player drags it over the field, and the release places and pays
/// for it if the marker says that it may stand there. It also keeps the list of placed towers, and shows the range
/// and the options of one that is tapped.
class TowerPlacement final : public Component {
public:
    using GridTileV2 = Tessmoor::GridTileV2;

    struct Settings {
        const Orvane::Valdrost::BattlefieldConfig& config;
        /// Knows how tall the bottom bar is, so that a drag back onto it buys nothing.
        const Orvane::Valdrost::FramingKeeper& framing;
        TowerTemplateCollection towerTemplateCollection;
        SceneObject& towerParent;
        /// The tiles, and whatever hides tiles from a drag.
        LayerMask placementLayer;
        LayerMask towerLayer;
        Orvane::Valdrost::TowerPlacementIndicator& placementIndicator;
        /// The answer to the last `EVENT_QUICK_MAP_SCAN`.
        const bool& allPathClear;
        /// Has the routes worked out again, after a tower has fallen.
        Action rescanRoutes;
    };

    struct OccupiedTile {
        Handle<TowerBase> tower;
        Handle<GridTileV2> tile;
    };

    explicit TowerPlacement(Settings inSettings) : settings(std::move(inSettings)) {}

    /// A drop on a tile that was refused: why, and the tile's middle. A drop off the field only puts the tower back.
    Signal<PlacementRefusal, Vec3> dropRefused;

    /// In order of placement.
    std::span<const OccupiedTile> OccupiedTilesMap() const { return occupiedTiles; }
    /// The tower being dragged, or null.
    TowerBase* SelectedTower() const { return selectedTower.Get(); }
    /// From the finger to the point that it aims a tower at, in pixels.
    Vec2 DragOffset() const;

private:
    static constexpr float RAYCAST_DISTANCE = 5000;

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep(float step) override;

    // Touches
    void OnFingerDown(const Finger& finger);
    void OnFingerRaised(const Finger& finger);
    void ShowTowerRange(Vec2 screenPos);

    // The drag
    void HandleTowerSelected(EventPayload arg);
    Vec2 AimPoint() const;
    void MoveSelectedTower() const;
    GridTileV2* TileUnderAim() const;
    void Highlight(GridTileV2* tile);
    bool CanPlaceTower(const GridTileV2* tile) const { return !WhyNot(tile); }
    /// Empty when the held tower may stand on the tile.
    std::optional<PlacementRefusal> WhyNot(const GridTileV2* tile) const;
    Routine PlaceTower();
    void AssignTowerToHighlightedTile();
    void DiscardSelectedTower();
    void OnGamePaused(EventPayload arg);
    Routine DelayedDiscardTower();

    // Placed towers
    TowerBase* GetTower(TowerType type) const;
    void AssignTowertoTile(GridTileV2& tile, TowerBase& placed);
    void PopulatePrePlaceTowers(EventPayload arg);
    void OnTowerSold(EventPayload arg);
    void OnTowerDestroyed(EventPayload arg);
    bool Forget(const TowerBase& gone);

    Settings settings;
    std::vector<OccupiedTile> occupiedTiles;
    Handle<TowerBase> selectedTower;
    Handle<GridTileV2> highlightedTile;
    /// The one whose range and options are shown.
    Handle<TowerBase> tower;
    std::optional<int> primaryFinger;
    /// The aim when the card was pressed.
    Vec2 firstAim{0};
    bool frameSkipClear = false;
    /// A release is being committed.
    bool actionsLocked = false;
    Subscriptions subscriptions;
};
