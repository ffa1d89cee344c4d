#pragma once

#include "platform/core/Services.h"

#include <cstdint>
#include <string>

/// One run of the application. It sets up the services that the game expects, and when it goes it takes the
/// scenes down and flushes the preferences. `WindowHost` and `WindowlessHost` feed it time and touches.
class Host {
public:
    Host(std::string dataDirectory, std::uint64_t seed);
    ~Host();

private:
    Services services;
};
