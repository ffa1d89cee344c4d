#pragma once

#include "game/kit/ESceneIndex.h"
#include "game/kit/ILoadingEvent.h"
#include "platform/scene/World.h"

namespace Orvane::Valdrost {

/// The loading step that brings in the menu or a match. The scene is held back until `Progress` sees that it is ready.
class MenuSceneLoader final : public ILoadingEvent {
public:
    explicit MenuSceneLoader(ESceneIndex inSceneIndex, bool inShowImmediately = true)
        : sceneIndex(inSceneIndex), showImmediately(inShowImmediately) {}

    void StartProcess(Action completeCallback) override;
    void OnProcessComplete() override;
    float Progress() override;

    /// From the start of the step until the scene is active.
    bool IsLoading() const { return static_cast<bool>(progressOperation); }

private:
    ESceneIndex sceneIndex;
    bool showImmediately;
    Handle<SceneLoad> progressOperation;
    Action CompleteParentAction;
};

}  // namespace Orvane::Valdrost
