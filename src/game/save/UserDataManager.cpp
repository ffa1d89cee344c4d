/*
 * Passes saves on to the registered services and remembers which files must not be written over in
 * this run. LeaveAlone adds a file to that list at once, SetAside only when the file cannot be
 * moved, and Save consults the list before it turns to a service.
 */
#include "game/save/UserDataManager.h"

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

#include <nlohmann/json.hpp>

namespace Orva::SaveSystem {

UserDataManager& UserDataManager::GetInstance() { return Service<UserDataManager>(); }

void UserDataManager::RegisterService(std::unique_ptr<IDataService> dataSaveService,
                                      std::unique_ptr<IDataService> scriptableDataService) {
    _activeDataService = std::move(dataSaveService);
    _scriptableDataService = std::move(scriptableDataService);
}

bool UserDataManager::SaveUserData(const std::string& fileName, const UserDataBlob& data) {
    return Save(_activeDataService.get(), fileName, ToJson(data));
}

void UserDataManager::SetAside(const std::string& fileName) {
    try {
        // The move itself happens in the argument of the log call. When it succeeds the name is
        // not barred, so the next save can use it.
        Log::Warning("The unreadable save is kept as {}", Files::SetAside(Service<Device>().DataFile(fileName)));
    } catch (const StorageError& error) {
        untouchableFiles.push_back(fileName);
        Log::Error("The unreadable save is left alone, so this run will not be saved: {}", error.what());
    }
}

void UserDataManager::LeaveAlone(const std::string& fileName, const StorageError& why) {
    untouchableFiles.push_back(fileName);
    Log::Error("The save {} cannot be read ({}); it is left as it is, and this run will not save over it",
               Service<Device>().DataFile(fileName), why.what());
}

bool UserDataManager::Save(IDataService* service, const std::string& fileName, const StoredJson::Value& data) {
    // Names are compared as plain strings, so a file has to be barred under the same spelling that
    // saves use.
    if (std::ranges::find(untouchableFiles, fileName) != untouchableFiles.end()) {
        Log::Error("Unable to save data due to: {} is kept as it was found, and is not saved over", fileName);
        return false;
    }
    // With no service registered this gives false and logs nothing.
    return service && service->SaveData(fileName, data, EncryptedService);
}

// Reached for types other than UserDataBlob, even ones derived from it, since the template is then
// the closer match.
void UserDataManager::ReportWrongType() {
    Log::Error("Your are saving something other than user data in {}", DEFAULT_SAVE_FILENAME);
    Log::Error("This will result in loss of data, and therefore will not be completed, specify a file name {}",
               DEFAULT_SAVE_FILENAME);
}

}  // namespace Orva::SaveSystem
