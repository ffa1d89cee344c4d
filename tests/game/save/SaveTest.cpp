/*
 * Runs the save manager and its services on real files and checks what ends up on disk and what
 * can be read back. Most tests write a file, either through a manager or by hand, and load it
 * through a newly made manager, so the result has to come from the file. The others put something
 * in the way of a write, such as a directory, a link to itself or a size limit, and check that the
 * data already stored survives.
 */
#include "game/save/FileDataService.h"
#include "game/save/UserDataManager.h"
#include "platform/host/DataFiles.h"
#include "platform/host/TemporaryDirectory.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/Preferences.h"
#include "support/FileSizeLimit.h"
#include "support/SceneTest.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

namespace Orva::SaveSystem {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A record that is not the player's, for the tests of what may go in which file.
struct Tuning : DataAsset {
    int volume = 0;
};
// No test calls this pair by name. The save code finds them through the type of their argument, so
// they have to stay in the namespace of Tuning.
StoredJson::Value ToJson(const Tuning& tuning) { return {{"volume", tuning.volume}}; }
void FromJson(const StoredJson::Value& json, Tuning& tuning) { StoredJson::ReadMember(json, "volume", tuning.volume); }

// Each call makes a separate manager, so nothing that an earlier one remembers can help a later
// load.
UserDataManager Manager(bool encrypted = false) {
    UserDataManager manager{encrypted};
    manager.RegisterService(std::make_unique<JsonDataService>(), std::make_unique<ScriptableSaveService>());
    return manager;
}

// The callback has to run before RefreshUserData returns, as it fills a local variable. The result
// stays empty if there is no record to hand over, and `encrypted` must match the way the file was
// written.
std::optional<UserDataBlob> Load(bool encrypted = false) {
    std::optional<UserDataBlob> result;
    Manager(encrypted).RefreshUserData<UserDataBlob>(UserDataManager::DEFAULT_SAVE_FILENAME,
                                                     [&](auto loaded) { result = loaded; });
    return result;
}

class Save : public SceneTest {
protected:
    // Sets fields to values that a new record would not have, so that one lost on the way shows in
    // a comparison. The currency is the largest 32-bit int.
    static UserDataBlob Veteran() {
        UserDataBlob record;
        record.CurrentMap = 5;
        record.PrimaryCurrency = 2147483647;
        record.PurchasedTalents = {3, 1};
        record.UnlockedTowers = {TowerType::Archer, TowerType::Ice};
        record.UnlockedEnemies = {Orvane::Valdrost::EnemyType::SPECTER};
        record.LastWaveData = {2, {{{3, 4}, TowerType::Cannon, 2}, {{1, 1}, TowerType::Wall, 0}}, 350, 87.3f};
        return record;
    }

    // Worked out once, when the fixture is built; a later change of the data directory does not
    // move it.
    std::string path = Service<Device>().dataDirectory + UserDataManager::DEFAULT_SAVE_FILENAME;
};

TEST_F(Save, WritesTheStoredFormatAndReadsItBack) {
    Manager().SaveUserData(Veteran());
    // Only the end of the file is compared. Enum values are stored as numbers, for instance 1 for
    // Archer and 15 for Ice, so renumbering an enum would change what existing saves mean. The
    // magnitude follows from x and y: 3 and 4 give 5.0, 1 and 1 give the root of 2 in float
    // precision. The health must come out as 87.3, not with the extra digits that a float gains as
    // a double.
    EXPECT_THAT(
        Files::Read(path),
        testing::EndsWith(R"("PurchasedTalents":[3,1],"UnlockedTowers":[1,15],"UnlockedEnemies":[27],)"
                          R"("LastWaveData":{"LastWaveIndex":2,"PlacedTower":[)"
                          R"({"TileID":{"x":3,"y":4,"magnitude":5.0},"TowerType":3,"TowerLevelIndex":2},)"
                          R"({"TileID":{"x":1,"y":1,"magnitude":1.4142135},"TowerType":14,"TowerLevelIndex":0}],)"
                          R"("CurrentPlayerCurrency":350,"KingTowerHealth":87.3}})"));
    EXPECT_EQ(Load(), Veteran());
}

// An empty object, with or without a byte order mark, is a valid save and gives a new record. A
// file with nothing but white space holds no record at all.
TEST_F(Save, WhatIsAbsentNullOrUnknownLeavesTheNewRecordsValues) {
    for (const char* text :
         {"{}", "\xEF\xBB\xBF{}", R"({"Stranger":[1],"LastWaveData":{}})",
          R"({"PurchasedTalents":null,"LastWaveData":null})", R"({"LastWaveData":{"PlacedTower":null}})"}) {
        Files::Write(path, text);
        EXPECT_EQ(Load(), UserDataBlob{}) << text;
    }
    Files::Write(path, " \n");
    EXPECT_EQ(Load(), std::nullopt);
    // A negative wave index is accepted by the reader but does not count as a checkpoint.
    Files::Write(path, R"({"LastWaveData":{"LastWaveIndex":-5}})");
    EXPECT_FALSE(Load()->LastWaveData.HasCheckpoint());
}

TEST_F(Save, WhatItWritesBackFromAnOverlongListReadsTheSame) {
    // Empty towers are one value each as read and seven as written: 20,000 of them would write a file that the
    // reader refuses as too many values.
    std::string towers;
    // The first element goes without a comma, which keeps the list valid JSON.
    for (int tower = 0; tower < 20000; ++tower) towers += tower == 0 ? "{}" : ",{}";
    // The first talent is 0 and the others are 1, so the check of front() below shows that the
    // list is cut at its end and not at its start.
    std::string talents = "0";
    for (int talent = 1; talent < 15000; ++talent) talents += ",1";
    Files::Write(path, R"({"PurchasedTalents":[)" + talents + R"(],"LastWaveData":{"PlacedTower":[)" + towers + "]}}");
    const std::optional<UserDataBlob> read = Load();
    ASSERT_TRUE(read);
    // Lists are cut on reading: 20,000 towers to 1000 and 15,000 talents to 10,000. At seven
    // values each, the towers come to about 7000 values when written instead of 140,000.
    EXPECT_EQ(read->LastWaveData.PlacedTower.size(), 1000u);
    EXPECT_EQ(read->PurchasedTalents.size(), 10000u);
    EXPECT_EQ(read->PurchasedTalents.front(), 0);
    Manager().SaveUserData(*read);
    EXPECT_EQ(Load(), read);
}

TEST_F(Save, TheEncipheredFormReadsBackAndIsNeverLogged) {
    Manager(true).SaveUserData(Veteran());
    EXPECT_THAT(Files::Read(path), Not(HasSubstr("Anon")));
    EXPECT_EQ(Load(true), Veteran());
    EXPECT_THAT(log.infos, Each(Not(HasSubstr("Anon"))));

    using std::filesystem::perms;
    // The comparison is exact, so a key file that the group or others may read fails the test.
    EXPECT_EQ(std::filesystem::status(Service<Device>().dataDirectory + "/keys.json").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(Save, KeyMaterialInThePreferencesIsStillUsedAndMovesToTheKeyStore) {
    const std::string key(16, 'k'), iv(16, 'v');
    Service<Preferences>().SetString("KEY", Cipher::ToBase64(key));
    Service<Preferences>().SetString("IV", Cipher::ToBase64(iv));
    Service<Preferences>().SetString("KEY_SRC", Cipher::ToBase64(key));
    Service<Preferences>().Flush();
    // Enciphered by hand with the same pair, so the 9 can only be read if the key material from
    // the preferences is used.
    Files::Write(path, Cipher::Encrypt(R"({"CurrentMap":9})", key, iv));
    EXPECT_EQ(Load(true)->CurrentMap, 9);

    const auto stored = [](const std::string& file) {
        return nlohmann::json::parse(Files::Read(Service<Device>().dataDirectory + file));
    };
    EXPECT_EQ(stored("/keys.json")["KEY"], Cipher::ToBase64(key));
    EXPECT_EQ(stored("/keys.json")["IV"], Cipher::ToBase64(iv));
    EXPECT_FALSE(stored("/preferences.json").contains("KEY"));
    EXPECT_FALSE(stored("/preferences.json").contains("IV"));
    EXPECT_EQ(stored("/keys.json")["KEY_SRC"], Cipher::ToBase64(key)) << "each service moves its own pair";
    // The preferences have lost the pair by now, so this load depends on the copy in keys.json.
    EXPECT_EQ(Load(true)->CurrentMap, 9) << "from the key store";
}

// Follows one pair of keys through five runs: the key store cannot be opened, then the preferences
// cannot be written, then both can, and at last only the key store has the key. The save must be
// readable in each of them, because losing the only copy of the key would lose the save.
TEST(KeyMaterial, LeavesThePreferencesOnlyOnceTheKeyStoreHoldsItWhicheverRunThatIs) {
    const LogCapture log;
    const TemporaryDirectory directory;
    const std::string keys = directory.Path() + "/keys.json", preferences = directory.Path() + "/preferences.json";
    const std::string key(16, 'k'), iv(16, 'v');
    Files::Write(directory.Path() + UserDataManager::DEFAULT_SAVE_FILENAME,
                 Cipher::Encrypt(R"({"CurrentMap":9})", key, iv));
    // Stands for one start of the program: a host of its own on the same directory, which is gone
    // again when the run ends.
    const auto run = [&] {
        const WindowlessHost host{{.dataDirectory = directory.Path()}};
        EXPECT_EQ(Load(true)->CurrentMap, 9);
    };
    // Gives an empty string if the file has no key, so a dropped key can be compared like a stored
    // one.
    const auto storedKeyIn = [](const std::string& file) {
        return nlohmann::json::parse(Files::Read(file)).value("KEY", "");
    };
    // Makes the preferences longer than the limit of 1000 bytes set below, while the key store,
    // with 24 characters of Base64 for each 16-byte value, stays well under it.
    const std::string padding(5000, 'p');
    Files::Write(
        preferences,
        nlohmann::json{{"KEY", Cipher::ToBase64(key)}, {"IV", Cipher::ToBase64(iv)}, {"padding", padding}}.dump());

    // A key store that the system will not open: a link to itself.
    std::filesystem::create_symlink("keys.json", keys);
    run();
    EXPECT_EQ(storedKeyIn(preferences), Cipher::ToBase64(key)) << "the only copy stays";
    std::filesystem::remove(keys);

    // Room for the key store, but not for the preferences.
    {
        const FileSizeLimit disk{1000};
        run();
    }
    EXPECT_EQ(storedKeyIn(keys), Cipher::ToBase64(key));
    // Now both files have the key. A run that is cut short between the two writes leaves the same
    // state, and it does no harm.
    EXPECT_EQ(storedKeyIn(preferences), Cipher::ToBase64(key));

    run();
    EXPECT_EQ(storedKeyIn(preferences), "") << "dropped by a later run that can write";
    // Dropping the key rewrites the whole file, and the other preferences have to come through
    // that.
    EXPECT_EQ(nlohmann::json::parse(Files::Read(preferences))["padding"], padding);
    run();
}

TEST_F(Save, OnlyAnAbsoluteFolderTakesTheSavesAndWithoutOneNothingIsWrittenAnywhere) {
    // The working directory is what a careless fallback would fill.
    const TemporaryDirectory working, elsewhere;
    // The working directory belongs to the whole process, so it has to be put back for the tests
    // that follow.
    const std::filesystem::path usualWorking = std::filesystem::current_path();
    std::filesystem::current_path(working.Path());
    // Keeps an unset variable apart from an empty one, so that both can be restored as they were.
    const auto usual = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>{value} : std::nullopt;
    };
    const std::optional<std::string> usualHome = usual("HOME"), usualData = usual("XDG_DATA_HOME");
    const auto set = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    const std::string home = elsewhere.Path() + "/home", data = elsewhere.Path() + "/data";
    // An absolute XDG_DATA_HOME wins, whatever HOME is. Otherwise an absolute HOME is used with
    // /.local/share added, and a relative path counts as none.
    const struct {
        std::optional<std::string> data, home;
        std::string folder;
    } cases[] = {
        {std::nullopt, std::nullopt, ""},
        {"", "", ""},
        {"relative", "relative", ""},
        {std::nullopt, "", ""},
        {"relative", home, home + "/.local/share/Orvane/Valdrost"},
        {"", home, home + "/.local/share/Orvane/Valdrost"},
        {data, "relative", data + "/Orvane/Valdrost"},
        {data, std::nullopt, data + "/Orvane/Valdrost"},
    };
    for (const auto& [dataHome, userHome, folder] : cases) {
        set("XDG_DATA_HOME", dataHome);
        set("HOME", userHome);
        // The changed environment lasts for this one call; the usual values are back before
        // anything is checked.
        const std::string found = DataFiles::SaveDirectory("Orvane", "Valdrost");
        set("XDG_DATA_HOME", usualData);
        set("HOME", usualHome);
        EXPECT_EQ(found, folder) << dataHome.value_or("(unset)") << ", " << userHome.value_or("(unset)");
        if (folder.empty()) {
            // Takes the one expected error out of the log, so that the next case and the check at
            // the end start from an empty list.
            EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(StartsWith("There is no folder for saves")));
        } else {
            // Nothing here has made these folders, so SaveDirectory has to create the whole path
            // and not just name it.
            EXPECT_TRUE(std::filesystem::is_directory(folder));
        }
    }

    Service<Device>().dataDirectory = "";
    // With enciphering on, the key store is one more file that could turn up in the working
    // directory.
    UserDataManager manager = Manager(true);
    // Having no folder is not a failure: saving and flushing report success, and a load finds no
    // record.
    EXPECT_TRUE(manager.SaveUserData(Veteran()));
    Service<Preferences>().SetInt("count", 3);
    EXPECT_TRUE(Service<Preferences>().Flush());
    EXPECT_EQ(Load(), std::nullopt);
    std::filesystem::current_path(usualWorking);

    EXPECT_TRUE(std::filesystem::is_empty(working.Path()));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Save, OnlyThePlayersRecordGoesInThePlayersFile) {
    UserDataManager manager = Manager();
    // Without a file name the record would go to the player's file, so one of another type is
    // refused with two errors and no file appears.
    manager.SaveUserData(Tuning{.volume = 7});
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Your are saving"), StartsWith("This will result in loss")));

    // Starts at 0, so the 7 shows that the callback ran and brought the stored value.
    int volume = 0;
    manager.SaveUserData("/tuning.json", Tuning{.volume = 7});
    manager.RefreshUserDataSO<Tuning>("/tuning.json", [&](auto loaded) { volume = loaded->volume; });
    EXPECT_EQ(volume, 7);
}

TEST_F(Save, AFailedSaveKeepsTheOldFileAndTheNextTriesAgain) {
    UserDataManager manager = Manager();
    manager.SaveUserData(Veteran());
    // The save goes to this name first and replaces the real file only when complete. A directory
    // there makes the first step fail, and the old file is left as it was.
    std::filesystem::create_directory(path + ".tmp");
    manager.SaveUserData(UserDataBlob{});
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Unable to save data due to: ")));
    EXPECT_EQ(Load(), Veteran());

    std::filesystem::remove(path + ".tmp");
    // The same manager is used again, so one failure must not stop it from saving later.
    manager.SaveUserData(UserDataBlob{});
    EXPECT_EQ(Load(), UserDataBlob{});
}

TEST_F(Save, AFileThatCannotBeSetAsideIsNeverOverwritten) {
    // Room in the name for a temporary file's ending, but not for that of a copy set aside.
    const std::string name = "/" + std::string(250, 's');
    Files::Write(Service<Device>().dataDirectory + name, "precious");
    UserDataManager manager = Manager();
    manager.SetAside(name);
    // This write would have room for its temporary file, so the unchanged content shows that the
    // manager holds back because the old file could not be set aside.
    manager.SaveUserData(name, Veteran());
    EXPECT_EQ(Files::Read(Service<Device>().dataDirectory + name), "precious");
}

}  // namespace
}  // namespace Orva::SaveSystem
