#pragma once

#include "game/kit/EventPayload.h"
#include "game/save/PlayerDataService.h"
#include "game/screens/loading/MenuSceneLoader.h"

#include <deque>

namespace Orvane::Valdrost {

class LoadingSceneUIManager;

/// Starts the run behind the loading screen (the save, the currencies, the menu), and from then on swaps the menu
/// and the match whenever `EVENT_LOAD_SCENE_REQUEST` asks. A request that comes while a scene is loading is ignored.
class GameInitManager final : public Component {
public:
    /// `inIndeterminateLoader`, if there is one, shows while the old scene is going.
    GameInitManager(LoadingSceneUIManager& inLoadingScreen, SceneObject* inIndeterminateLoader)
        : loadingSceneUIManager(inLoadingScreen), indeterminateLoader(inIndeterminateLoader) {}

    /// The step must outlive its turn.
    void AddToLoadingQueue(ILoadingEvent& loadingEvent) { loadingEvents.push_back(&loadingEvent); }

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame(float deltaTime) override;

    void LoadSceneRequested(EventPayload arg);
    void RunQueueEndingIn(ESceneIndex sceneIndex);
    void OnLoadingEventComplete();
    void FunctionOnComplete();
    static void PlayAppropriateBGM(ESceneIndex sceneIndex);

    LoadingSceneUIManager& loadingSceneUIManager;
    SceneObject* indeterminateLoader;
    PlayerDataService playerDataService;
    std::optional<MenuSceneLoader> sceneLoader;
    std::deque<ILoadingEvent*> loadingEvents;
    ILoadingEvent* activeEvent = nullptr;
    float progress = 0;
    float totalProgress = 0;
    bool frameSkipFlagPostLoad = false;
};

}  // namespace Orvane::Valdrost
