#pragma once

#include "game/save/IDataService.h"
#include "game/save/UserDataBlob.h"
#include "platform/core/Require.h"

#include <memory>
#include <optional>

namespace Orva::SaveSystem {

/// A type that derives from this is saved through the data-asset service.
struct DataAsset {};

/// The front of the save system. Saves and loads are finished when their call returns.
/// Any type with `ToJson` and `FromJson` beside it can be stored.
class UserDataManager {
public:
    static constexpr const char* DEFAULT_SAVE_FILENAME = "/user-data.json";
    static constexpr bool ENCRYPT_SERVICE = false;

    explicit UserDataManager(bool encryptService = ENCRYPT_SERVICE) : EncryptedService(encryptService) {}

    static UserDataManager& GetInstance();

    /// Until this is called, saves do nothing.
    void RegisterService(std::unique_ptr<IDataService> dataSaveService,
                         std::unique_ptr<IDataService> scriptableDataService);

    /// Calls `onComplete` with what was loaded: empty for a missing file.
    /// An unreadable file throws `StorageError` instead.
    template <class T>
    void RefreshUserData(const std::string& fileName, const std::function<void(std::optional<T>)>& onComplete) {
        Refresh(_activeDataService.get(), &IDataService::LoadData, fileName, onComplete);
    }

    template <std::derived_from<DataAsset> T>
    void RefreshUserDataSO(const std::string& fileName, const std::function<void(std::optional<T>)>& onComplete) {
        Refresh(_scriptableDataService.get(), &IDataService::LoadDataSO, fileName, onComplete);
    }

    /// Saves to the player's file, which takes nothing but the player's record. False when it was not written.
    bool SaveUserData(const UserDataBlob& data) { return SaveUserData(DEFAULT_SAVE_FILENAME, data); }
    template <class T>
    void SaveUserData(const T& /*data*/) {
        ReportWrongType();
    }

    /// A failure is logged, and the next save tries again.
    bool SaveUserData(const std::string& fileName, const UserDataBlob& data);
    template <class T>
    void SaveUserData(const std::string& fileName, const T& data) {
        Save(std::derived_from<T, DataAsset> ? _scriptableDataService.get() : _activeDataService.get(), fileName,
             ToJson(data));
    }

    /// Moves a file that was read and made no sense out of the next save's way. If it will not move, it is never
    /// saved over.
    void SetAside(const std::string& fileName);
    /// Keeps a file that the system would not let the game read where it is, and never saves over it in this run.
    void LeaveAlone(const std::string& fileName, const StorageError& why);

private:
    template <class T, class Load>
    void Refresh(IDataService* service, Load load, const std::string& fileName,
                 const std::function<void(std::optional<T>)>& onComplete) {
        Require(service != nullptr, "a load comes before the save services are registered");
        std::optional<T> loaded;
        (service->*load)(fileName, EncryptedService,
                         [&](const StoredJson::Value& json) { FromJson(json, loaded.emplace()); });
        if (onComplete) onComplete(std::move(loaded));
    }

    bool Save(IDataService* service, const std::string& fileName, const StoredJson::Value& data);
    static void ReportWrongType();

    bool EncryptedService;
    std::unique_ptr<IDataService> _activeDataService;
    std::unique_ptr<IDataService> _scriptableDataService;
    std::vector<std::string> untouchableFiles;
};

}  // namespace Orva::SaveSystem
