#pragma once

#include "platform/animation/Animator.h"

#include <optional>

namespace Orvane::Valdrost::Enemy {

/// The few things that the game asks of the animator of an enemy or a troop.
class EnemyAnimationHandler {
public:
    static constexpr std::string_view KEY_ANIMATION_ATTACK = "Attack";
    static constexpr std::string_view KEY_ANIMATION_ATTACK2 = "attack2";
    static constexpr std::string_view KEY_ANIMATION_GETHIT = "GetHit";
    static constexpr std::string_view KEY_ANIMATION_DEATH = "Death";
    static constexpr std::string_view KEY_ANIMATION_MOVE = "ForwardSpeed";

    explicit EnemyAnimationHandler(Animator& inAnimator) : animator(inAnimator) {}

    /// 0 stands, 1 walks.
    void SetForwardSpeed(float forwardSpeed) const { animator.SetFloat(KEY_ANIMATION_MOVE, forwardSpeed); }
    void PlayAttackAnimation() const { PlayAnimation(KEY_ANIMATION_ATTACK); }
    void PlayAttack2Animation() const { PlayAnimation(KEY_ANIMATION_ATTACK2); }
    void PlayGetHitAnimation() const { PlayAnimation(KEY_ANIMATION_GETHIT); }
    void PlayDeathAnimation() const { PlayAnimation(KEY_ANIMATION_DEATH); }
    void PlayAnimation(std::string_view animationName) const { animator.Play(animationName); }
    bool IsAnimationPlaying(std::string_view animationName) const { return animator.IsPlaying(animationName); }

    /// Freezes the animation, or gives it back the speed that it had. Repeating either changes nothing.
    void SetFrozen(bool frozen) {
        if (frozen == cachedSpeed.has_value()) return;
        if (frozen) {
            CacheAnimationSpeed();
            animator.speed = 0;
        } else {
            animator.speed = *std::exchange(cachedSpeed, std::nullopt);
        }
    }

private:
    void CacheAnimationSpeed() { cachedSpeed = animator.speed; }

    Animator& animator;
    /// Set while it is frozen.
    std::optional<float> cachedSpeed;
};

}  // namespace Orvane::Valdrost::Enemy
