#pragma once

#include "game/kit/IPoolable.h"
#include "platform/ui/FlyingParticle.h"

/// One pooled piece of flying loot. It runs its action when it arrives, unless the match has ended meanwhile.
class WispView final : public Component, public Orvane::Helper::ObjectPooling::IPoolable {
public:
    /// With `inResetParticles`, going back to the pool also stops the flight.
    explicit WispView(ui::FlyingParticle& inParticles, bool inResetParticles = true);

    /// Sets the action of this use, which may be none.
    void Init(Action inCallback) { callback = std::move(inCallback); }
    void ReturnToPool() override;
    void OnInstantiate(EventPayload arg) override;

    ui::FlyingParticle& particles;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameOver() { isGameOver = true; }
    void OnWispReached();

    bool resetParticles;
    bool isGameOver = false;
    Action callback;
};
