/*
 * Runs a pooled effect from take-out to return. Activation reads the pause state and starts
 * listening, then OnInstantiate starts the countdown, whose end hands the object back. Being
 * disabled ends both listening and countdown.
 */
#include "game/kit/PoolableItem.h"

#include "game/kit/EventController.h"
#include "game/kit/GameplayPause.h"
#include "game/kit/ObjectPooler.h"
#include "game/kit/Utilities.h"

namespace Orvane::Helper::ObjectPooling {

void PoolableItem::OnInstantiate(EventPayload arg) {
    if (!settings.CanAutoDeactivate) return;
    // A countdown left from an earlier call would otherwise return the effect too soon.
    StopAutoDeactivate();
    // The type must match exactly: an int 2 throws where 2.0f is accepted. An effect that doesn't
    // deactivate itself never reads the payload.
    const float size = arg.As<float>();
    autoDeactivateRoutine = StartRoutine(AutoDeactivateAfter(settings.activeDuration));
    if (settings.impactIndicator) settings.impactIndicator->SetLocalScale(Vec3{size});
}

void PoolableItem::ReturnToPool() { ObjectPooler::Instance()->ReturnToPool(Object()); }

void PoolableItem::OnEnable() {
    // It heard nothing while it was idle.
    _isGamePaused = Valdrost::GameplayPause::IsPaused();
    EventController::StartListening(EventID::EVENT_GAMEPLAY_PAUSE_TOGGLE,
                                    Bind(*this, &PoolableItem::OnGameplayPauseToggle));
}

void PoolableItem::OnDisable() {
    EventController::StopListening(EventID::EVENT_GAMEPLAY_PAUSE_TOGGLE,
                                   Bind(*this, &PoolableItem::OnGameplayPauseToggle));
    StopAutoDeactivate();
}

Routine PoolableItem::AutoDeactivateAfter(float activeDuration) {
    co_await Utilities::WaitForUnpaused(activeDuration, _isGamePaused);
    ReturnToPool();
}

}  // namespace Orvane::Helper::ObjectPooling
