#pragma once

#include "platform/storage/StoredJson.h"

#include <functional>
#include <string>

namespace Orva::SaveSystem {

/// Stores JSON documents under the data directory. `relativePath` begins with "/".
class IDataService {
public:
    /// Takes a loaded document apart; throws `StorageError` when it does not fit.
    using Reader = std::function<void(const StoredJson::Value&)>;

    virtual ~IDataService() = default;

    /// A failure is logged, and leaves the old file whole.
    virtual bool SaveData(const std::string& relativePath, const StoredJson::Value& data, bool encrypted) = 0;

    /// False, without a call of `read`, when the file is missing or blank; a blank one is first set aside. A failure
    /// is logged and thrown on.
    virtual bool LoadData(const std::string& relativePath, bool encrypted, const Reader& read) = 0;
    /// The same for a data asset.
    virtual bool LoadDataSO(const std::string& relativePath, bool encrypted, const Reader& read) = 0;
};

}  // namespace Orva::SaveSystem
