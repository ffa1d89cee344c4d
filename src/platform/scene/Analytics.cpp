/*
 * Builds the opening scene's template, whose build step creates the analytics service before it
 * requests `nextScene`.
 */
#include "platform/scene/Analytics.h"

ObjectTemplate Analytics::PreloadScene(int nextScene) {
    return {"Preload", [nextScene](SceneObject&) {
                Service<Analytics>();
                Service<World>().UnloadScene(kPreloadScene);
                Service<World>().LoadScene(nextScene);
            }};
}
