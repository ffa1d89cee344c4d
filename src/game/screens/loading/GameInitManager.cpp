/*
 * Runs loading steps one after another, with a scene load as the last. The start of the run and
 * each accepted scene request build a queue; a step's completion callback starts the next, and an
 * empty queue closes the loading screen. Frames poll the active step, which is also what lets a
 * scene step finish. When nothing is active the component disables itself until the next request.
 */
#include "game/screens/loading/GameInitManager.h"

#include "game/kit/AudioManager.h"
#include "game/kit/EventController.h"
#include "game/kit/GameplayPause.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/FileDataService.h"
#include "game/save/UserDataManager.h"
#include "game/screens/loading/LoadingSceneUIManager.h"
#include "platform/core/Device.h"

namespace Orvane::Valdrost {

void GameInitManager::OnWake() { Service<Device>().targetFrameRate = 60; }

void GameInitManager::OnStart() {
    using namespace Orva::SaveSystem;
    auto jsonService = std::make_unique<JsonDataService>();
    UserDataManager::GetInstance().RegisterService(std::move(jsonService), std::make_unique<ScriptableSaveService>());
    // After the currency manager's listener and before the player-data holder's, which the first step makes.
    EventController::StartListening(EventID::EVENT_LOAD_SCENE_REQUEST,
                                    Bind(*this, &GameInitManager::LoadSceneRequested));

    AddToLoadingQueue(playerDataService);
    AddToLoadingQueue(*CurrencyManager::Instance());
    RunQueueEndingIn(ESceneIndex::EMainMenu);
}

void GameInitManager::OnFrame(float /*deltaTime*/) {
    // Polling may complete the step, which changes both.
    const float done = progress;
    ILoadingEvent* polled = activeEvent;
    loadingSceneUIManager.UpdateProgress((done + (polled ? polled->Progress() : 0)) / totalProgress);
    // The first frame without a step only sets the flag; the second one disables the component.
    if (!polled && std::exchange(frameSkipFlagPostLoad, true)) SetEnabled(false);
}

void GameInitManager::LoadSceneRequested(EventPayload arg) {
    // Relies on OnStart having put a loader in the optional.
    if (sceneLoader->IsLoading()) return;
    if (indeterminateLoader) indeterminateLoader->SetActive(true);
    frameSkipFlagPostLoad = false;
    World& world = Service<World>();
    world.UnloadScene(world.LoadedScenes().at(1), Bind(*this, &GameInitManager::FunctionOnComplete));

    loadingSceneUIManager.ReEnableUI();
    // The component may have disabled itself after the last load, and without frames the scene
    // step would never be polled to its end.
    SetEnabled(true);
    loadingEvents.clear();
    RunQueueEndingIn(arg.As<ESceneIndex>());
}

void GameInitManager::RunQueueEndingIn(ESceneIndex sceneIndex) {
    PlayAppropriateBGM(sceneIndex);
    // Emplacing destroys the previous loader, so no pointer to it may still be queued; the request
    // handler clears the queue first.
    AddToLoadingQueue(sceneLoader.emplace(sceneIndex));
    totalProgress = float(loadingEvents.size());
    // Nothing has completed yet: this call starts the first step.
    OnLoadingEventComplete();
}

void GameInitManager::OnLoadingEventComplete() {
    if (loadingEvents.empty()) {
        activeEvent = nullptr;
        progress = totalProgress;
        return loadingSceneUIManager.RunCloseUIFlow();
    }
    activeEvent = loadingEvents.front();
    // Removed before it starts, so a step that completes inside StartProcess finds the queue
    // already advanced when it calls back in here.
    loadingEvents.pop_front();
    activeEvent->StartProcess(Bind(*this, &GameInitManager::OnLoadingEventComplete));
}

void GameInitManager::FunctionOnComplete() {
    // The tutorial outlives the scene in which it paused.
    GameplayPause::Reset();
    if (indeterminateLoader) indeterminateLoader->SetActive(false);
}

void GameInitManager::PlayAppropriateBGM(ESceneIndex sceneIndex) {
    Helper::AudioManagement::AudioManager::Instance()->ChangeBGMSource(sceneIndex == ESceneIndex::EGameScene);
}

}  // namespace Orvane::Valdrost
