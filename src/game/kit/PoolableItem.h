#pragma once

#include "game/kit/IPoolable.h"

namespace Orvane::Helper::ObjectPooling {

/// A pooled effect that returns itself after so many seconds of play. A pause does not count.
class PoolableItem final : public Component, public IPoolable {
public:
    struct Settings {
        bool CanAutoDeactivate = true;
        float activeDuration = 1;
        /// Scaled to the size given at take-out.
        SceneObject* impactIndicator = nullptr;
    };

    explicit PoolableItem(const Settings& inSettings) : settings(inSettings) {}

    /// Starts the time afresh. `arg` is the effect's size, a float.
    void OnInstantiate(EventPayload arg) override;
    void ReturnToPool() override;
    void StopAutoDeactivate() { StopRoutine(autoDeactivateRoutine); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameplayPauseToggle(EventPayload arg) { _isGamePaused = arg.As<bool>(); }
    Routine AutoDeactivateAfter(float activeDuration);

    Settings settings;
    RoutineId autoDeactivateRoutine{};
    bool _isGamePaused = false;
};

}  // namespace Orvane::Helper::ObjectPooling
