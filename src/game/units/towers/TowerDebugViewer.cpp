#include "game/units/towers/TowerDebugViewer.h"

#include "game/kit/EventController.h"

namespace Orvane::Valdrost {

void TowerDebugViewer::SetShown(bool shown) {
    constexpr float kThickness = 0.002f;
    const float radius = towerAttackRadiusCollider.Radius();
    AttackRadiusDrawer.SetLocalScale({radius, kThickness, radius});
    AttackRadiusDrawer.SetActive(shown);
}

void TowerDebugViewer::OnStart() {
    using enum EventID;
    SetShown(IsShown());
    EventController::StartListening(EVENT_TOWER_SELECTED, Bind(*this, &TowerDebugViewer::Show));
    for (const EventID event : {EVENT_TOWER_PLACED, EVENT_TOWER_INVALID_PLACEMENT, EVENT_TOWER_UPGRADED}) {
        EventController::StartListening(event, Bind(*this, &TowerDebugViewer::Hide));
    }
}

}  // namespace Orvane::Valdrost
