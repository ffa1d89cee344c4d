#pragma once

#include "game/kit/ESceneIndex.h"
#include "game/kit/ILoadingEvent.h"
#include "platform/scene/World.h"

namespace Orvane::Valdrost {

/// The loading step that brings a scene in on top of the start-up scene. It completes on the first poll that finds
/// the scene ready.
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
