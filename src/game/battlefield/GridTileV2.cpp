/*
 * Turns a tile's state into its object's physics layer and raises `layerChanged` with each layer
 * it sets. Occupying, freeing and enabling the tile go through `ApplyState`, whereas the preview
 * pair swaps the layer and leaves the state alone, so the true layer can be worked out from it
 * again.
 */
#include "game/battlefield/GridTileV2.h"

#include "game/kit/Layers.h"
#include "game/units/towers/TowerBase.h"
#include "platform/core/Log.h"

namespace Tessmoor {

namespace Layers = Orvane::Valdrost::Layers;

void GridTileV2::SetOccupancy(TowerBase& tower) {
    containedTower = tower;
    tileState = ETileState::ETowerOccupied;
    OnValueChanged();
}

void GridTileV2::RemoveOccupancy() {
    containedTower = nullptr;
    tileState = ETileState::EWalkable;
    OnValueChanged();
}

void GridTileV2::ShowAsBlockingPlacement() {
    if (Object().Layer() == Layers::kWalkableTile) SetLayer(Layers::kVirtualBlock);
}

void GridTileV2::ResetBackToOriginalType() {
    // A tile that was occupied during its preview already has the blocked layer, so a late reset
    // leaves it alone and raises no further signal.
    if (Object().Layer() == Layers::kVirtualBlock) ApplyState();
}

void GridTileV2::OnTowerPlaced(float intensity) const {
    if (settings.placedFeedback) settings.placedFeedback->Play(Position(), intensity);
}

void GridTileV2::OnEnable() {
    ApplyState();
    for (const auto& [state, visual] : settings.visualMap) visual->SetActive(state == tileState);
}

void GridTileV2::OnValueChanged() {
    ApplyState();
    if (tileState != ETileState::EWalkable) Log::Info("Default Marked as un-walkable");
}

void GridTileV2::ApplyState() {
    SetLayer(tileState == ETileState::EWalkable ? Layers::kWalkableTile : Layers::kBlockedTile);
}

void GridTileV2::SetLayer(int layer) {
    Object().SetLayer(layer);
    layerChanged.Raise(*this);
}

}  // namespace Tessmoor
