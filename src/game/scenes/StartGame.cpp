/*
 * Registers each scene with the world under its number, together with the function that fills its
 * root, and then loads the preload scene, which is told the number of the start-up scene. The
 * scenes must be registered before that load.
 */
#include "game/scenes/StartGame.h"

#include "game/kit/ESceneIndex.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/StartUpScene.h"
#include "game/scenes/menu/MenuScene.h"
#include "game/scenes/world/BuildWorld.h"
#include "platform/scene/Analytics.h"

namespace Orvane::Valdrost {

void StartGame(const Content& content) {
    RegisterArenaPictures(content);

    World& world = Service<World>();
    // The stored builder outlives this call, so it copies `build` and keeps only a reference to
    // `content`.
    const auto addScene = [&](ESceneIndex index, const char* name, void (*build)(SceneObject&, const Content&)) {
        world.RegisterScene(int(index), {name, [&content, build](SceneObject& root) { build(root, content); }});
    };
    addScene(ESceneIndex::EInitScene, "Start-up", BuildStartUpScene);

    addScene(ESceneIndex::EMainMenu, "Main menu", BuildMenuScene);

    addScene(ESceneIndex::EGameScene, "Match", BuildGameScene);

    world.RegisterScene(Analytics::kPreloadScene, Analytics::PreloadScene(int(ESceneIndex::EInitScene)));
    world.LoadScene(Analytics::kPreloadScene);
}

}  // namespace Orvane::Valdrost
