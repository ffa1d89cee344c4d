#pragma once

#include "game/kit/IPoolable.h"
#include "platform/ui/ProgressBar.h"

namespace Orvane::Valdrost {

/// A pooled health bar of the interface. It is hidden until its enemy's health first changes.
class EnemyHealthBridge final : public Component, public Helper::ObjectPooling::IPoolable {
public:
    /// The bar is a child of this object.
    explicit EnemyHealthBridge(ui::ProgressBar& bar) : EnemyHealthBar(bar) { ResetHealthBar(); }

    /// Its tracker hands it back.
    void ReturnToPool() override {}
    void OnInstantiate(EventPayload) override { ResetHealthBar(); }

    /// From 0 to 1.
    void OnHealthChanged(float currentHealth) {
        EnemyHealthBar.SetVisible(true);
        EnemyHealthBar.SetValue(currentHealth);
    }

    void ResetHealthBar() {
        EnemyHealthBar.JumpTo(1);
        EnemyHealthBar.SetVisible(false);
    }

private:
    ui::ProgressBar& EnemyHealthBar;
};

}  // namespace Orvane::Valdrost
