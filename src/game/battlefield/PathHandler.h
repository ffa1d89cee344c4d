#pragma once

#include "game/kit/EventController.h"

namespace Orvane::Valdrost {

/// Lays a ribbon along each of the enemies' routes, afresh whenever they change.
class PathHandler final : public Component {
public:
    struct Settings {
        /// One ribbon: it carries a `Spline`.
        ObjectTemplate pathPrefab;
        Vec3 pathOffset{0};
        /// Where each spawn point's ribbon begins.
        std::vector<Vec3> startPoints;
    };

    explicit PathHandler(Settings inSettings) : settings(std::move(inSettings)) {}

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

    void OnPathChanged(EventPayload arg);
    void DestroyOldsplines();

    Settings settings;
    std::vector<SceneObject*> Splines;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
