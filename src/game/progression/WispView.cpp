/*
 * Ties a particle's arrival to the action that Init last set, and listens for the end of the match
 * only while enabled.
 */
#include "game/progression/WispView.h"

#include "game/kit/EventController.h"
#include "game/kit/ObjectPooler.h"

WispView::WispView(ui::FlyingParticle& inParticles, bool inResetParticles)
    : particles(inParticles), resetParticles(inResetParticles) {
    // Subscribed once for the view's whole life, not per use; the handler reads `callback` on
    // arrival, so Init can replace it between flights.
    particles.arrived.Add(Bind(*this, &WispView::OnWispReached));
}

void WispView::ReturnToPool() {
    Orvane::Helper::ObjectPooling::ObjectPooler::Instance()->ReturnToPool(Object());
    if (resetParticles) particles.Stop();
}

void WispView::OnInstantiate(EventPayload) { FailRequirement("not implemented: a WispView is started with Init"); }

void WispView::OnEnable() {
    EventController::StartListening(EventID::EVENT_GAME_OVER, Bind(*this, &WispView::OnGameOver));
}

void WispView::OnDisable() {
    EventController::StopListening(EventID::EVENT_GAME_OVER, Bind(*this, &WispView::OnGameOver));
}

void WispView::OnWispReached() {
    if (!isGameOver) callback();
}
