#pragma once

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/storage/KeyValueFile.h"

/// The device's preferences: `Service<Preferences>()`. The host flushes them when the game ends or is put away.
class Preferences : public KeyValueFile {
public:
    Preferences() : KeyValueFile(Service<Device>().DataFile("/preferences.json"), Files::Access::Usual) {}
};
