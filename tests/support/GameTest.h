#pragma once

#include "game/kit/ESceneIndex.h"
#include "game/kit/EventController.h"
#include "game/save/UserDataManager.h"
#include "game/scenes/StartGame.h"
#include "platform/host/DataFiles.h"
#include "platform/host/WindowlessHost.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/ui/Screen.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// Read once for all the tests of a process.
inline const Orvane::Valdrost::Content& ShippedContent() {
    static const Orvane::Valdrost::Content content{ContentFolder{DataFiles::ContentDirectory()}};
    return content;
}

/// The real game without a window. Change `content`, `options` and the stored files first, then `Launch`.
/// The test fails if an error is logged and left in `log.errors`.
class GameTest : public testing::Test {
protected:
    using ESceneIndex = Orvane::Valdrost::ESceneIndex;

    ~GameTest() override {
        Quit();
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    /// Starts the application, or quits and starts it again, and waits for the menu.
    void Launch() {
        host.reset();
        options.dataDirectory = directory.Path();
        host.emplace(options);
        Orvane::Valdrost::StartGame(content);
        AwaitScene(ESceneIndex::EMainMenu);
    }

    void Quit() { host.reset(); }

    /// Asks for a scene as a button would, and waits for it.
    void OpenScene(ESceneIndex scene) {
        EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, scene);
        AwaitScene(scene);
    }

    /// Until the scene is there and the loading screen has gone.
    void AwaitScene(ESceneIndex scene) {
        const auto isShown = [scene] {
            return Service<World>().SceneRoot(int(scene)) && !Service<ui::Screen>().Find("LoadingScreen");
        };
        ASSERT_TRUE(host->RunUntil(isShown, 5));
    }

    /// Whether an element of that name is on the screen.
    static bool Shows(std::string_view name) { return Service<ui::Screen>().Find(name) != nullptr; }

    /// Taps the control of that name as soon as a finger could, and fails if that never comes.
    void Tap(std::string_view name) {
        const ui::Rect* element = nullptr;
        const auto isReachable = [&] {
            element = Service<ui::Screen>().Find(name);
            return element && Service<ui::Screen>().CanTap(*element);
        };
        ASSERT_TRUE(host->RunUntil(isReachable, 3)) << name << " cannot be tapped";
        host->Tap(element->ScreenCentre());
    }

    std::string SavePath() const { return directory.Path() + Orva::SaveSystem::UserDataManager::DEFAULT_SAVE_FILENAME; }
    /// For instance R"({"CurrentMap":3,"PrimaryCurrency":50})".
    void StoreSave(std::string_view json) const { Files::Write(SavePath(), json); }
    void StorePreferences(std::string_view json) const { Files::Write(directory.Path() + "/preferences.json", json); }

    /// The preferences of a player who has seen the tutorial and every introduction.
    void SkipTutorial() const {
        StorePreferences(R"({"FTUE_INDEX_KEY":4,"KEY_INTERACTOR_INTRODUCED":1,"KEY_SPECIAL_TILE_INTRODUCED":1,)"
                         R"("KEY_WAVE_CTDN_INTROD":1})");
    }

    LogCapture log;
    Orvane::Valdrost::Content content = ShippedContent();
    TemporaryDirectory directory;
    WindowlessOptions options;
    std::optional<WindowlessHost> host;
};
