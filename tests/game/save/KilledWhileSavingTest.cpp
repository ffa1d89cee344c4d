#include "game/save/FileDataService.h"
#include "game/save/UserDataManager.h"
#include "platform/core/Random.h"
#include "platform/host/WindowlessHost.h"
#include "platform/storage/Preferences.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Orva::SaveSystem {
namespace {

// Every part of a state follows from its number, so a mix of two states or a cut-off one shows.
std::vector<int> TalentsOf(int state) { return std::vector<int>(state % 7 * 300, state); }
std::string TextOf(int state) { return std::string(state % 5 * 3000, char('a' + state % 26)); }

UserDataManager& Saves() {
    UserDataManager& saves = UserDataManager::GetInstance();
    saves.RegisterService(std::make_unique<JsonDataService>(), nullptr);
    return saves;
}

/// Saves one state after another, and writes a byte to `progress` whenever one is on disk.
[[noreturn]] void SaveForEver(const std::string& directory, int state, int progress) {
    const WindowlessHost host{{.dataDirectory = directory}};
    for (UserDataManager& saves = Saves();; ++state) {
        UserDataBlob record;
        record.CurrentMap = state;
        record.PurchasedTalents = TalentsOf(state);
        saves.SaveUserData(record);
        Service<Preferences>().SetInt("state", state);
        Service<Preferences>().SetString("text", TextOf(state));
        if (!Service<Preferences>().Flush() || write(progress, ".", 1) != 1) _exit(1);
    }
}

/// Kills a saving process soon after its first save, and returns the last state that it had finished.
int KillASaver(const std::string& directory, int firstState, int delayMicroseconds) {
    int progress[2];
    EXPECT_EQ(pipe(progress), 0);
    const pid_t saver = fork();
    if (saver == 0) SaveForEver(directory, firstState, progress[1]);
    close(progress[1]);

    char mark = 0;
    EXPECT_EQ(read(progress[0], &mark, 1), 1);
    usleep(delayMicroseconds);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    int finished = firstState;
    while (read(progress[0], &mark, 1) == 1) ++finished;
    close(progress[0]);
    return finished;
}

TEST(KilledWhileSaving, TheSaveAndThePreferencesLoadAsTheOldStateOrTheNew) {
    LogCapture log;
    const TemporaryDirectory directory;
    Random moments;
    for (int kills = 0, state = 0; kills < 200; ++kills) {
        state = KillASaver(directory.Path(), state + 2, moments.Below(8000));
        const auto oldOrNew = testing::AnyOf(state, state + 1);

        const WindowlessHost host{{.dataDirectory = directory.Path()}};
        Saves().RefreshUserData<UserDataBlob>(UserDataManager::DEFAULT_SAVE_FILENAME, [&](auto record) {
            ASSERT_TRUE(record);
            EXPECT_THAT(record->CurrentMap, oldOrNew);
            EXPECT_EQ(record->PurchasedTalents, TalentsOf(record->CurrentMap));
        });
        const int stored = Service<Preferences>().GetInt("state");
        EXPECT_THAT(stored, oldOrNew);
        EXPECT_EQ(Service<Preferences>().GetString("text"), TextOf(stored));
    }
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace Orva::SaveSystem
