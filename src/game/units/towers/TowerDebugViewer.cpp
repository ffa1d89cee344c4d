/*
 * Scales a flat ground decal to the tower's range collider and switches it on selection, placement
 * and upgrade events. The radius is read anew each time, so a changed range shows from the next
 * call.
 */
#include "game/units/towers/TowerDebugViewer.h"

#include "game/kit/EventController.h"

namespace Orvane::Valdrost {

void TowerDebugViewer::SetShown(bool shown) {
    constexpr float kThickness = 0.002f;
    const float radius = towerAttackRadiusCollider.Radius();
    AttackRadiusDrawer.SetLocalScale({radius, kThickness, radius});
    AttackRadiusDrawer.SetActive(shown);
    SetLook(DecalShape::Disc, 1);
}

void TowerDebugViewer::Show() {
    // Must come before SetLook, because SetShown puts the opaque disc back.
    SetShown(true);
    // Every tower shows its range at once, and only that of the one in hand should stand out.
    SetLook(DecalShape::Ring, 0.3f);
}

void TowerDebugViewer::SetLook(DecalShape shape, float opacity) {
    auto& decal = AttackRadiusDrawer.Get<GroundDecal>();
    decal.shape = shape;
    decal.material.tint.a = opacity;
}

void TowerDebugViewer::OnStart() {
    using enum EventID;
    // Keeps the visibility it starts with, but sets the size and look.
    SetShown(IsShown());
    EventController::StartListening(EVENT_TOWER_SELECTED, Bind(*this, &TowerDebugViewer::Show));
    for (const EventID event : {EVENT_TOWER_PLACED, EVENT_TOWER_INVALID_PLACEMENT, EVENT_TOWER_UPGRADED}) {
        EventController::StartListening(event, Bind(*this, &TowerDebugViewer::Hide));
    }
}

}  // namespace Orvane::Valdrost
