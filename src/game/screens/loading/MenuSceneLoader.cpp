/*
 * Loads a scene with activation held back, then releases it and reports completion from its own
 * progress poll.
 */
#include "game/screens/loading/MenuSceneLoader.h"

namespace Orvane::Valdrost {

void MenuSceneLoader::StartProcess(Action completeCallback) {
    CompleteParentAction = std::move(completeCallback);
    progressOperation = Service<World>().LoadScene(int(sceneIndex));
    progressOperation->allowActivation = false;
}

void MenuSceneLoader::OnProcessComplete() {
    progressOperation->allowActivation = showImmediately;
    CompleteParentAction();
}

// The owner must keep calling this, as the poll is what notices readiness. Before StartProcess it
// gives 0.
float MenuSceneLoader::Progress() {
    if (!progressOperation) return 0;
    if (progressOperation->Progress() >= SceneLoad::kReadyProgress) OnProcessComplete();
    return progressOperation->Progress();
}

}  // namespace Orvane::Valdrost
