/*
 * Rebuilds the ribbons from the paths that `PathManager` sends with `EVENT_PATH_VISUAL_UPDATE`,
 * and listens only while enabled. A payload of another type leaves the present ribbons as they
 * are.
 */
#include "game/battlefield/PathHandler.h"

#include "game/battlefield/PathManager.h"
#include "platform/visual/Spline.h"

namespace Orvane::Valdrost {

void PathHandler::OnEnable() {
    subscriptions.Listen(EventID::EVENT_PATH_VISUAL_UPDATE, Bind(*this, &PathHandler::OnPathChanged));
}

void PathHandler::OnPathChanged(EventPayload arg) {
    const auto* paths = arg.Find<std::vector<Path>>();
    if (!paths) return;

    DestroyOldsplines();
    for (std::size_t i = 0; i < paths->size(); ++i) {
        // Adds one point halfway between each two, so 3 points become 5.
        Path points = Tessmoor::PathManager::SmoothPath((*paths)[i], 1);
        if (points.empty()) continue;
        for (Vec3& point : points) point += settings.pathOffset;
        // Put in after the offset loop, so the first point takes the offset's height but not its
        // sideways shift.
        points.insert(points.begin(), Flat(settings.startPoints.at(i)) + kUp * settings.pathOffset.y);

        Splines.push_back(&Object().Instantiate(settings.pathPrefab));
        Splines.back()->Get<Spline>().SetControlPoints(points);
    }
}

void PathHandler::DestroyOldsplines() {
    for (SceneObject* ribbon : Splines) ribbon->Destroy();
    Splines.clear();
}

}  // namespace Orvane::Valdrost
