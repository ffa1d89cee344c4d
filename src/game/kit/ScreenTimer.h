#pragma once

#include "game/kit/Singleton.h"
#include "platform/core/Device.h"

namespace Orvane::Valdrost {

/// Keeps the screen awake until the application quits.
class ScreenTimer final : public Singleton<ScreenTimer> {
    void OnStart() override {
        Service<Device>().sleepTimeout = Device::kNeverSleep;
        Service<Device>().quitting.Add([] { Service<Device>().sleepTimeout = Device::kSystemSleepSetting; });
    }
};

}  // namespace Orvane::Valdrost
