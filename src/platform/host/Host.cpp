#include "platform/host/Host.h"

#include "platform/core/Device.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"

#include <csignal>

Host::Host(std::string dataDirectory, std::uint64_t seed) {
    // A write past the system's limit on a file's size then fails as on a full disk, and is handled as one,
    // instead of ending the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    Services::Provide<Device>().dataDirectory = std::move(dataDirectory);
    Services::Provide<Random>(seed);
    Services::Provide<World>();
    Services::Provide<Input>();
}

Host::~Host() {
    Service<Device>().quitting.Raise();
    Service<World>().Shutdown();
    if (auto* preferences = Services::Find<Preferences>()) preferences->Flush();
}
