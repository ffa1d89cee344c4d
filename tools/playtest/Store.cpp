/*
 * Reads, replaces and round-trips what is kept in a session's data directory. `ReadStored` and
 * `WriteStored` move bytes between the caller and the disk, while `Reread` takes no session and
 * passes given bytes through a reader and a writer. Runes live inside the preferences file, so
 * they go through `KeyValueFile`; the other two stores are handled as whole files.
 */
#include "playtest/Store.h"

#include "game/progression/RuneTracker.h"
#include "game/save/UserDataManager.h"
#include "platform/storage/KeyValueFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Playtest {
namespace {

using namespace Orva::SaveSystem;

std::string PathOf(const Session& session, Store store) {
    return session.DataDirectory() +
           (store == Store::Save ? UserDataManager::DEFAULT_SAVE_FILENAME : "/preferences.json");
}

std::string RereadSave(const std::string& bytes) {
    UserDataBlob record;
    FromJson(StoredJson::Parse(bytes), record);
    return ToJson(record).dump();
}

std::string RereadPreferences(const std::string& bytes) {
    const TemporaryDirectory directory;
    const std::string path = directory.Path() + "/preferences.json";
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before
    // `KeyValueFile` opens the path.
    std::ofstream{path, std::ios::binary} << bytes;
    KeyValueFile preferences{path, Files::Access::Usual};
    // A file that is refused has been moved away.
    if (!Files::Exists(path)) throw StorageError("refused");
    // Only a change is written.
    preferences.SetInt("Reread", 0);
    // The read below goes to the disk, so the change has to be there first.
    preferences.Flush();
    return Files::Read(path);
}

}  // namespace

std::optional<std::string> ReadStored(const Session& session, Store store) {
    const std::string path = PathOf(session, store);
    if (!Files::Exists(path)) return std::nullopt;
    if (store != Store::Runes) return Files::Read(path);
    std::string runes = KeyValueFile{path, Files::Access::Usual}.GetString(RuneTracker::RUNE_PLAYER_DATA_KEY);
    // An empty text counts as never written, which matches what `WriteStored` leaves for nothing.
    return runes.empty() ? std::nullopt : std::optional{std::move(runes)};
}

void WriteStored(const Session& session, Store store, const std::optional<std::string>& bytes) {
    const std::string path = PathOf(session, store);
    if (store == Store::Runes) {
        KeyValueFile preferences{path, Files::Access::Usual};
        preferences.SetString(RuneTracker::RUNE_PLAYER_DATA_KEY, bytes.value_or(""));
        preferences.Flush();
    } else if (bytes) {
        Files::Write(path, *bytes);
    } else {
        // It is no error if the file is not there.
        std::filesystem::remove(path);
    }
}

std::optional<std::string> Reread(Store store, const std::string& bytes) {
    try {
        if (store == Store::Save) return RereadSave(bytes);
        if (store == Store::Preferences) return RereadPreferences(bytes);
        return WriteRuneInventory(ReadRuneInventory(bytes, ShippedContent().runes.maxRunes));
    } catch (const StorageError&) {
        // Only a `StorageError` counts as a refusal; other exceptions reach the caller.
        return std::nullopt;
    }
}

}  // namespace Playtest
