#pragma once

#include "platform/animation/Animator.h"

namespace Orvane::Valdrost {

/// Tells a tower the moment at which its shooting animation lets the shot go.
class ProjectileAnimationBridge final : public Component {
public:
    static constexpr std::string_view kEventName = "PlayProjectile";

    explicit ProjectileAnimationBridge(Animator& animator) {
        animator.animationEvent.Add(Bind(*this, &ProjectileAnimationBridge::OnAnimationEvent));
    }

    Signal<> FireNow;

    void PlayProjectile() { FireNow.Raise(); }

private:
    void OnAnimationEvent(std::string_view name) {
        if (name == kEventName) PlayProjectile();
    }
};

}  // namespace Orvane::Valdrost
