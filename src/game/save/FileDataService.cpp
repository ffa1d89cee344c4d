#include "game/save/FileDataService.h"

#include "platform/core/Log.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>

namespace Orva::SaveSystem {
namespace {

bool IsBlank(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

FileDataService::FileDataService(std::string_view keyName, std::string_view ivName) {
    KeyValueFile& keyStore = Service<KeyStore>();
    KEY = keyStore.GetString(keyName);
    IV = keyStore.GetString(ivName);
    // Older installations kept the material in the preferences, which anyone may read. It leaves them only once it
    // is safe in the key store, which may be a run or more after it was copied there.
    KeyValueFile& preferences = Service<Preferences>();
    const auto dropFromThePreferences = [&] {
        if (!preferences.Has(keyName) && !preferences.Has(ivName)) return;
        preferences.Remove(keyName);
        preferences.Remove(ivName);
        preferences.Flush();
    };
    if (!KEY.empty()) {
        dropFromThePreferences();
        return;
    }

    KEY = preferences.GetString(keyName);
    IV = preferences.GetString(ivName);
    if (!KEY.empty()) {
        keyStore.SetString(keyName, KEY);
        keyStore.SetString(ivName, IV);
        if (keyStore.Flush()) dropFromThePreferences();
        return;
    }

    KEY = Cipher::ToBase64(Cipher::SecureRandomBytes(Cipher::kBlockSize));
    IV = Cipher::ToBase64(Cipher::SecureRandomBytes(Cipher::kBlockSize));
    keyStore.SetString(keyName, KEY);
    keyStore.SetString(ivName, IV);
    keyStore.Flush();
}

bool FileDataService::SaveData(const std::string& relativePath, const StoredJson::Value& data, bool encrypted) {
    const std::string path = Service<Device>().DataFile(relativePath);
    // The host has said that this run keeps nothing.
    if (path.empty()) return true;
    Log::Write(Log::Level::Info, Files::Exists(path) ? "Data exists. Deleting old file and writing a new one!"
                                                     : "Writing file for the first time!");
    try {
        // The enciphered form is ASCII, so there anything beyond it is escaped.
        const std::string text = data.dump(-1, ' ', encrypted);
        Files::Write(path, encrypted ? Cipher::Encrypt(text, Cipher::FromBase64(KEY), Cipher::FromBase64(IV)) : text);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Unable to save data due to: {} (while writing {})", error.what(), relativePath);
        return false;
    }
}

bool FileDataService::Load(const std::string& relativePath, bool encrypted, const Reader& read) const {
    const std::string path = Service<Device>().DataFile(relativePath);
    if (path.empty()) return false;
    if (!Files::Exists(path)) {
        Log::Warning("Cannot load file at {}. File does not exist!", path);
        return false;
    }
    try {
        std::string text = Files::Read(path);
        if (encrypted && !text.empty()) {
            text = Cipher::Decrypt(text, Cipher::FromBase64(KEY), Cipher::FromBase64(IV));
            Log::Info("Decrypted {}", relativePath);
        }
        if (IsBlank(text)) {
            // It loads as nothing, like a missing file, but whatever made it may have meant something by it: it goes
            // out of the way of the next save rather than under it.
            Log::Warning("Cannot load file at {}. File is empty! It is kept as {}", path, Files::SetAside(path));
            return false;
        }
        read(StoredJson::Parse(text));
        return true;
    } catch (const StorageError& error) {
        Log::Error("Failed to load data due to: {} (while reading {})", error.what(), relativePath);
        throw;
    }
}

bool JsonDataService::LoadDataSO(const std::string&, bool, const Reader&) {
    FailRequirement("not implemented: JsonDataService loads no data assets");
}

bool ScriptableSaveService::LoadData(const std::string&, bool, const Reader&) {
    FailRequirement("not implemented: ScriptableSaveService loads only data assets");
}

}  // namespace Orva::SaveSystem
