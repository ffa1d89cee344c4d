/*
 * Runs tweens from one component below the world's lasting root, made when it is first needed. Run
 * hands over a tween that has a duration or a delay, and OnAdvance then ages it, applies its eased
 * progress and drops it when it is over. An empty target is the one sign of being over, whether
 * the tween finished, was cancelled or lost its object.
 */
#include "platform/animation/Tween.h"

#include "platform/scene/World.h"

#include <list>

namespace Tween {
namespace {

class Runner final : public Component {
public:
    Runner() { SetPhase(Phase::Tweens, true); }

    static Runner& Get() {
        static Handle<Runner> runner;
        if (!runner) runner = Service<World>().LastingRoot().AddChild("Tweens").Add<Runner>();
        return *runner;
    }

    TweenId Start(SceneObject& target, TweenTiming timing, std::function<void(float)> apply) {
        // Ids count from 1, since 0 is what Run returns for a tween that is already done, and
        // Cancel ignores it.
        return tweens.emplace_back(Running{TweenId{++tweensStarted}, target, timing, std::move(apply)}).id;
    }

    void Cancel(TweenId id) {
        const auto found = std::ranges::find(tweens, id, &Running::id);
        // Only marks the tween, because erasing it here could break the loop in OnAdvance when one
        // tween cancels another.
        if (found != tweens.end()) found->target = nullptr;
    }

private:
    struct Running {
        TweenId id;
        Handle<SceneObject> target;
        TweenTiming timing;
        std::function<void(float)> apply;
        float elapsed = 0;
    };

    void OnAdvance(float deltaTime) override {
        for (Running& tween : tweens) {
            tween.elapsed += deltaTime;
            // With a delay of 0.5 and a duration of 1, an elapsed time of 0.75 gives an age of
            // 0.25.
            const float age = tween.elapsed - tween.timing.delay;
            if (!tween.target || age < 0) continue;
            // A tween without duration ends at its first age of 0 or more, so the division by the
            // duration is not reached.
            const bool ends = age >= tween.timing.duration;
            tween.apply(ends ? 1 : Eased(tween.timing.ease, age / tween.timing.duration));
            if (ends) tween.target = nullptr;
        }
        tweens.remove_if([](const Running& tween) { return !tween.target; });
    }

    /// A list, because a tween may start another while it is applied.
    std::list<Running> tweens;
    std::uint64_t tweensStarted = 0;
};

}  // namespace

TweenId Run(SceneObject& object, TweenTiming timing, std::function<void(float)> apply) {
    if (timing.duration > 0 || timing.delay > 0) return Runner::Get().Start(object, timing, std::move(apply));
    apply(1);
    return {};
}

TweenId Scale(SceneObject& object, Vec3 to, TweenTiming timing) {
    // The start value is read now and not after the delay.
    return Run(object, timing,
               [&object, from = object.LocalScale(), to](float t) { object.SetLocalScale(glm::mix(from, to, t)); });
}

TweenId LookAt(SceneObject& object, Vec3 point, TweenTiming timing) {
    const Vec3 direction = NormalizedOrZero(point - object.Position());
    // The object is already at the point, so there is no direction to turn to.
    if (direction == Vec3{0}) return {};
    return Run(object, timing, [&object, from = object.Rotation(), to = LookRotation(direction)](float t) {
        object.SetRotation(BlendRotation(from, to, t));
    });
}

void Cancel(TweenId id) {
    if (id != TweenId{}) Runner::Get().Cancel(id);
}

}  // namespace Tween
