#pragma once

#include "game/save/IDataService.h"

namespace Orva::SaveSystem {

/// What the two services share: whole files of compact JSON, enciphered on request with key material that is
/// made once and kept in the key store.
class FileDataService : public IDataService {
public:
    bool SaveData(const std::string& relativePath, const StoredJson::Value& data, bool encrypted) override;

protected:
    FileDataService(std::string_view keyName, std::string_view ivName);

    bool Load(const std::string& relativePath, bool encrypted, const Reader& read) const;

private:
    /// Base64 of 16 bytes each.
    std::string KEY;
    std::string IV;
};

/// For plain records, the player's above all.
class JsonDataService final : public FileDataService {
public:
    JsonDataService() : FileDataService("KEY", "IV") {}

    bool LoadData(const std::string& relativePath, bool encrypted, const Reader& read) override {
        return Load(relativePath, encrypted, read);
    }
    bool LoadDataSO(const std::string& relativePath, bool encrypted, const Reader& read) override;
};

/// For data assets.
class ScriptableSaveService final : public FileDataService {
public:
    ScriptableSaveService() : FileDataService("KEY_SRC", "IV_SRC") {}

    bool LoadData(const std::string& relativePath, bool encrypted, const Reader& read) override;
    bool LoadDataSO(const std::string& relativePath, bool encrypted, const Reader& read) override {
        return Load(relativePath, encrypted, read);
    }
};

}  // namespace Orva::SaveSystem
