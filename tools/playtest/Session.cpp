/*
 * Keeps one game running on a host without a window and turns what goes wrong into exceptions.
 * Stored files are written first, Launch then builds a host that reads them, and OpenMatch needs
 * that host. The options and the data directory outlive the host, so another launch finds what the
 * last one stored.
 */
#include "playtest/Session.h"

#include "game/kit/ESceneIndex.h"
#include "game/save/UserDataManager.h"
#include "game/scenes/StartGame.h"
#include "platform/host/DataFiles.h"
#include "platform/storage/Files.h"
#include "playtest/Sight.h"

namespace Playtest {

const Content& ShippedContent() {
    static const Content content{ContentFolder{DataFiles::ContentDirectory()}};
    return content;
}

// The log callback writes to loggedErrors through this, so that list must be declared before the
// redirect, as it is in the class.
Session::Session(WindowlessOptions inOptions, const Content& inContent)
    : content(inContent), options(std::move(inOptions)), redirect([this](Log::Level level, std::string_view message) {
          if (level == Log::Level::Error) loggedErrors.emplace_back(message);
      }) {
    if (options.dataDirectory.empty()) options.dataDirectory = directory.Path();
}

void Session::StoreProgress(int arena, int gems) const {
    // The save counts arenas from 0: arena 9 is stored as 8. Doubled braces are how fmt writes a
    // single one.
    Files::Write(DataDirectory() + Orva::SaveSystem::UserDataManager::DEFAULT_SAVE_FILENAME,
                 fmt::format(R"({{"CurrentMap":{},"PrimaryCurrency":{}}})", arena - 1, gems));
    Files::Write(DataDirectory() + "/preferences.json",
                 R"({"FTUE_INDEX_KEY":4,"KEY_INTERACTOR_INTRODUCED":1,"KEY_SPECIAL_TILE_INTRODUCED":1,)"
                 R"("KEY_WAVE_CTDN_INTROD":1})");
}

int Session::GemsBefore(int arena) const {
    int gems = 0;
    // For arena 3 this adds up the indices 0 and 1; for arena 1 it gives 0.
    for (int index = 0; index + 1 < arena; ++index) {
        for (const Wave& wave : content.levels.LevelAt(index).LevelPrefab.waves.waves) {
            for (const Enemy::Loot& loot : wave.LootTable)
                gems += loot.Type == Enemy::LootType::GEMS ? loot.DropCount : 0;
        }
    }
    return gems;
}

void Session::Launch() {
    // The old host is gone before the new one is built. The logged errors are kept, so CheckLog
    // still fails for one from an earlier launch.
    host.reset();
    host.emplace(options);
    StartGame(content);
    if (!host->RunUntil(Sight::IsInMenu, 5)) Fail("the menu does not open");
}

void Session::OpenMatch() {
    EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, ESceneIndex::EGameScene);
    if (!Host().RunUntil(Sight::IsInMatch, 5)) Fail("the match does not open");
}

void Session::Fail(std::string_view why) const {
    // Without a host there is no clock to ask, and the time is given as 0.
    throw std::runtime_error{
        fmt::format("seed {}, {:.2f} s after the launch: {}", options.seed, host ? Sight::Now() : 0, why)};
}

void Session::CheckLog() const {
    if (!loggedErrors.empty()) Fail("an error was logged: " + loggedErrors.front());
}

}  // namespace Playtest
