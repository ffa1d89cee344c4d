/*
 * Carries a tower from its selection until it stands on a tile or is thrown away. While one is
 * held, physics steps move it with the finger, highlight the tile under the aim and have
 * `PathManager` refresh `allPathClear` through `EVENT_QUICK_MAP_SCAN`. Lifting the finger starts
 * `PlaceTower`, which waits for the frame's end, asks `WhyNot`, and then assigns or discards the
 * tower. When none is held, a touch picks a standing tower instead. `occupiedTiles` has an entry
 * for each placed tower until it is sold, destroyed or replaced.
 */
#include "game/battlefield/TowerPlacement.h"

#include "game/battlefield/PrePlacedTower.h"
#include "game/battlefield/TowerTrade.h"
#include "game/kit/AudioHandler.h"
#include "game/kit/Utilities.h"
#include "game/progression/Coins.h"
#include "game/progression/CurrencyManager.h"
#include "game/units/towers/TowerBase.h"
#include "game/units/towers/TowerDebugViewer.h"
#include "platform/navigation/Navigation.h"
#include "platform/ui/Canvas.h"
#include "platform/visual/Camera.h"

using namespace Orvane;
using namespace Orvane::Valdrost;
using enum EventID;

namespace {

/// A touch that moves less than this many interface units is a tap.
constexpr float kTapSlop = 12;

void ShowRange(const Handle<TowerBase>& tower, bool shown) {
    if (tower) tower->Object().FindInChildren<TowerDebugViewer>()->SetShown(shown);
}

}  // namespace

void TowerPlacement::OnEnable() {
    subscriptions.Listen(EVENT_GAMEPLAY_PAUSE_TOGGLE, Bind(*this, &TowerPlacement::OnGamePaused));
    subscriptions.Listen(EVENT_TOWER_SELECTED, Bind(*this, &TowerPlacement::HandleTowerSelected));
    subscriptions.Listen(EVENT_TOWER_DESTROYED, Bind(*this, &TowerPlacement::OnTowerDestroyed));
    subscriptions.Listen(EVENT_POPULATE_TOWERS, Bind(*this, &TowerPlacement::PopulatePrePlaceTowers));
    subscriptions.Listen(EVENT_TOWER_SOLD, Bind(*this, &TowerPlacement::OnTowerSold));
    Service<Input>().fingerDown.Add(Bind(*this, &TowerPlacement::OnFingerDown));
    Service<Input>().fingerUp.Add(Bind(*this, &TowerPlacement::OnFingerRaised));
}

void TowerPlacement::OnDisable() {
    subscriptions.Clear();
    Service<Input>().fingerDown.Remove(Bind(*this, &TowerPlacement::OnFingerDown));
    Service<Input>().fingerUp.Remove(Bind(*this, &TowerPlacement::OnFingerRaised));
}

void TowerPlacement::OnFingerDown(const Finger& finger) {
    // The first finger down leads until it is lifted, and others are ignored meanwhile.
    if (primaryFinger) return;
    primaryFinger = finger.id;
    if (!actionsLocked) ShowTowerRange(finger.position);
}

void TowerPlacement::OnFingerRaised(const Finger& finger) {
    if (primaryFinger != finger.id) return;
    primaryFinger.reset();
    if (selectedTower && !actionsLocked) StartRoutine(PlaceTower());
}

void TowerPlacement::ShowTowerRange(Vec2 screenPos) {
    if (Utilities::IsPointerOverUIObject(SceneObject::kUntagged)) return;
    // While a tower is held, a touch on the field closes the options and picks nothing.
    if (selectedTower) return EventController::TriggerEvent(EVENT_HIDE_TOWER_OPTIONS, tower ? *tower : EventPayload{});

    const Ray ray = Camera::Main()->ScreenPointToRay(screenPos);
    const auto hit = Service<Physics>().RayCast(ray, Physics::kUnlimited, settings.towerLayer);
    TowerBase* touched = hit ? hit->collider->Object().Find<TowerBase>() : nullptr;
    if (touched && !TowerTrade::IsOnField(*touched)) touched = nullptr;

    // The old range is hidden before the new one is shown, so touching the same tower twice leaves
    // its range visible.
    const Handle<TowerBase> previous = std::exchange(tower, touched);
    ShowRange(previous, false);
    ShowRange(tower, true);
    if (tower) {
        EventController::TriggerEvent(EVENT_OPEN_TOWER_INTERACTION, *tower);
    } else if (previous) {
        EventController::TriggerEvent(EVENT_HIDE_TOWER_OPTIONS, *previous);
    }
}

void TowerPlacement::HandleTowerSelected(EventPayload arg) {
    // A second selection is ignored while a tower is held, or the first would be left behind
    // without an owner.
    if (selectedTower) return;
    selectedTower = GetTower(arg.As<TowerType>());
    if (!selectedTower) return;

    // `TileUnderAim` measures from here to tell a drag from a tap.
    firstAim = AimPoint();
    MoveSelectedTower();
    ShowRange(selectedTower, true);
    EventController::TriggerEvent(EVENT_TOGGLE_PATH_VISUALS, true);
}

void TowerPlacement::OnPhysicsStep(float) {
    if (!selectedTower || actionsLocked) return;
    // Flips at each step: the tower follows the finger on every one, but the ray cast, route check
    // and indicator take their turn on every other.
    frameSkipClear = !frameSkipClear;
    EventController::TriggerEvent(EVENT_HIDE_TOWER_OPTIONS);
    MoveSelectedTower();
    if (!frameSkipClear) return;

    // Must precede the scan event, because the highlight changes the tile's layer, and
    // `CanPlaceTower` below relies on an answer that counts this tile as blocked.
    Highlight(TileUnderAim());
    EventController::TriggerEvent(EVENT_QUICK_MAP_SCAN);
    if (!highlightedTile) return settings.placementIndicator.Hide();
    settings.placementIndicator.Object().SetPosition(highlightedTile->Position());
    settings.placementIndicator.SetValidity(CanPlaceTower(highlightedTile.Get()));
}

Vec2 TowerPlacement::DragOffset() const { return settings.config.placement.dragOffset * ui::Canvas::PixelsPerUnit(); }

Vec2 TowerPlacement::AimPoint() const {
    const Input& input = Service<Input>();
    const Finger* finger = primaryFinger ? input.FindFinger(*primaryFinger) : nullptr;
    return (finger ? finger->position : input.PointerPosition()) + DragOffset();
}

void TowerPlacement::MoveSelectedTower() const {
    // Where the ray misses the level plane, the tower stays where it was.
    if (const auto ground = Camera::Main()->ScreenPointToRay(AimPoint()).HitLevelPlane()) {
        selectedTower->Object().SetPosition(*ground + settings.config.placement.posOffset);
    }
}

TowerPlacement::GridTileV2* TowerPlacement::TileUnderAim() const {
    // A tap on a card, or a drag back to the bar, must not buy a tower on whatever tile lies behind it.
    const Vec2 aim = AimPoint();
    if (aim.y < settings.framing.Bars().bottom * ui::Canvas::PixelsPerUnit()) return nullptr;
    // At 2 pixels per unit the aim has to end up at least 24 pixels from where it began.
    if (glm::distance(aim, firstAim) < kTapSlop * ui::Canvas::PixelsPerUnit()) return nullptr;

    const Ray ray = Camera::Main()->ScreenPointToRay(aim);
    const auto hit = Service<Physics>().RayCast(ray, RAYCAST_DISTANCE, settings.placementLayer);
    return hit ? hit->collider->Object().Find<GridTileV2>() : nullptr;
}

void TowerPlacement::Highlight(GridTileV2* tile) {
    // Only a tile that is being left is reset, so resting on one tile does not switch its layer
    // back and forth.
    if (highlightedTile && highlightedTile != tile) highlightedTile->ResetBackToOriginalType();
    highlightedTile = tile;
    if (tile) tile->ShowAsBlockingPlacement();
}

std::optional<PlacementRefusal> TowerPlacement::WhyNot(const GridTileV2* tile) const {
    using enum PlacementRefusal;
    // With no tile there is nothing to tell: the commit says why only over a tile.
    if (!tile || !selectedTower) return TileTaken;
    const TowerBase* standing = tile->ContainedTower();
    // A wall may give way to another type of tower, but not to a second wall.
    const bool isFree = tile->IsAvailable() ||
                        (settings.config.placement.CanReplaceWallTower && standing &&
                         standing->pTowerType() == TowerType::Wall && selectedTower->pTowerType() != TowerType::Wall);
    // In the order in which a player had better hear them: a tile that is taken often closes the route too.
    if (!isFree) return TileTaken;
    if (!settings.allPathClear) return ClosesRoute;
    if (!Coins::Cover(selectedTower->TowerCost())) return TooDear;
    return std::nullopt;
}

Routine TowerPlacement::PlaceTower() {
    // Keeps physics steps from changing the tile or moving the tower during the wait, and a lifted
    // finger from starting a second commit.
    actionsLocked = true;
    Highlight(highlightedTile.Get());
    Service<Navigation>().ScanAll();
    EventController::TriggerEvent(EVENT_QUICK_MAP_SCAN);
    co_await EndOfFrame{};

    // Judged after the wait, so what changed meanwhile counts. If the tower was discarded by then,
    // the tile is cleared as well, and without a drop point no refusal is raised.
    const std::optional<PlacementRefusal> refusal = WhyNot(highlightedTile.Get());
    // Taken before the discard, which clears `highlightedTile`.
    const std::optional<Vec3> dropPoint = highlightedTile ? std::optional{highlightedTile->Position()} : std::nullopt;
    refusal ? DiscardSelectedTower() : AssignTowerToHighlightedTile();
    if (refusal && dropPoint) dropRefused.Raise(*refusal, *dropPoint);
    selectedTower = nullptr;
    // After a placement the tile has its blocked layer already, so this only lets go of it.
    Highlight(nullptr);
    actionsLocked = false;
}

void TowerPlacement::AssignTowerToHighlightedTile() {
    if (TowerBase* wall = highlightedTile->ContainedTower()) {
        TowerTrade::TakeOffField(*wall);
        // Forgotten before it is destroyed, so that `OnTowerDestroyed` finds no entry for the wall
        // and does not rescan the routes.
        Forget(*wall);
        wall->Object().Destroy();
    }
    AssignTowertoTile(*highlightedTile, *selectedTower);
    selectedTower->PlayPlacingFeedback();
    AudioHandler::PlayTowerPlacingAudio();
    AudioHandler::Vibrate();
    settings.placementIndicator.Hide();
    // A negative grant is the charge. It is made here and not in `AssignTowertoTile`, which also
    // places the free towers.
    CurrencyManager::Instance()->GrantCoins(-selectedTower->TowerCost());
    EventController::TriggerEvent(EVENT_TOGGLE_PATH_VISUALS, false);
}

void TowerPlacement::DiscardSelectedTower() {
    // Also runs with no tower held, as after a pause, and then still hides the indicator and sends
    // the events.
    if (const Handle<TowerBase> held = std::exchange(selectedTower, nullptr)) held->Object().Destroy();
    Highlight(nullptr);
    settings.placementIndicator.Hide();
    EventController::TriggerEvent(EVENT_TOWER_INVALID_PLACEMENT);
    // Comes after the highlight is cleared, so `allPathClear` and the preview lines no longer
    // count the dropped tower's tile.
    EventController::TriggerEvent(EVENT_QUICK_MAP_SCAN);
    EventController::TriggerEvent(EVENT_TOGGLE_PATH_VISUALS, false);
}

void TowerPlacement::OnGamePaused(EventPayload arg) {
    if (arg.As<bool>()) StartRoutine(DelayedDiscardTower());
}

Routine TowerPlacement::DelayedDiscardTower() {
    // `PlaceTower` waits for one frame end and this for two, so a tower that is dropped just as
    // the game pauses can still be settled there.
    co_await Utilities::WaitForFrameEnds(2);
    DiscardSelectedTower();
}

TowerBase* TowerPlacement::GetTower(TowerType type) const {
    const ObjectTemplate* towerTemplate = settings.towerTemplateCollection.GetTowerByType(type);
    return towerTemplate ? &settings.towerParent.Instantiate(*towerTemplate).Get<TowerBase>() : nullptr;
}

void TowerPlacement::AssignTowertoTile(GridTileV2& tile, TowerBase& placed) {
    // The tower looks for enemies from where it stands as it is initialised.
    placed.Object().SetPosition(tile.Position());
    placed.InitTower();
    tile.SetOccupancy(placed);
    placed.AssignTowerGrid(tile);
    occupiedTiles.push_back({placed, tile});
    // The tile must be occupied by now: `PathManager` answers this event with a scan of the
    // enemies' graph, which goes by the tiles' layers.
    EventController::TriggerEvent(EVENT_TOWER_PLACED, placed);
    ShowRange(placed, false);
}

void TowerPlacement::PopulatePrePlaceTowers(EventPayload arg) {
    for (const auto& [tile, data] : arg.As<TowerDictionary>()) {
        // A type without a template is passed over and its tile stays empty, which
        // `PrePlacedTower` allows for when it upgrades.
        if (TowerBase* made = GetTower(data.TowerType)) AssignTowertoTile(*tile, *made);
    }
}

void TowerPlacement::OnTowerSold(EventPayload arg) { Forget(arg.As<TowerBase>()); }

void TowerPlacement::OnTowerDestroyed(EventPayload arg) {
    auto& gone = arg.As<TowerBase>();
    // `Forget` runs first, so the entry goes whether or not the tower has fallen. One that was
    // sold or replaced has no entry any more and stops here.
    if (!Forget(gone) || !gone.HasFallen()) return;
    TowerTrade::TakeOffField(gone);
    // Follows `TakeOffField`, so that the new routes can take account of the tower's absence.
    settings.rescanRoutes();
    if (tower == &gone) EventController::TriggerEvent(EVENT_HIDE_TOWER_OPTIONS, gone);
}

// Compares by identity, and returns whether there was an entry, which lets `OnTowerDestroyed` act
// just once for each tower.
bool TowerPlacement::Forget(const TowerBase& gone) {
    return std::erase_if(occupiedTiles, [&](const OccupiedTile& entry) { return entry.tower == &gone; }) > 0;
}
