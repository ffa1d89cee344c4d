#pragma once

#include "platform/core/Math.h"
#include "platform/core/Signal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// What the game may know and ask of the machine it runs on: `Service<Device>()`. The host fills in the first
/// group and honours the second.
struct Device {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    /// The pixels the game draws in. Always portrait: a wider window gets bars, which are not counted.
    Vec2i screenSize{540, 960};
    /// Where saves live; no separator at the end. Empty when the system has no such place: nothing is then stored.
    std::string dataDirectory;
    /// Whole seconds since 1970.
    std::function<std::int64_t()> utcNow = [] { return std::int64_t{0}; };
    /// Raised once, before the scenes are taken down.
    Signal<> quitting;

    /// The path of a file in `dataDirectory`, such as "/preferences.json", or empty when there is no such place.
    std::string DataFile(std::string_view name) const {
        return dataDirectory.empty() ? std::string{} : dataDirectory + std::string{name};
    }

    int targetFrameRate = 30;
    int sleepTimeout = kSystemSleepSetting;
    /// Raised with a strength from 0 to 1 and a length in seconds.
    Signal<float, float> vibrate;
};
