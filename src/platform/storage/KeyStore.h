#pragma once

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/storage/KeyValueFile.h"

/// Small secrets, in a file that only its owner can read: `Service<KeyStore>()`.
class KeyStore : public KeyValueFile {
public:
    KeyStore() : KeyValueFile(Service<Device>().DataFile("/keys.json"), Files::Access::OwnerOnly) {}
};
