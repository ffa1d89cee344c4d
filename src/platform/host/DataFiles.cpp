#include "platform/host/DataFiles.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace DataFiles {
namespace {

std::string Locate(const std::string& name) {
    const std::unique_ptr<char, decltype(&SDL_free)> found{SDL_GetBasePath(), SDL_free};
    const std::string base = found ? found.get() : "";
    return Files::Exists(base + name) ? base + name : base + "../share/valdrost/" + name;
}

}  // namespace

std::string ContentDirectory() { return Locate("content"); }

std::string FontFile() { return Locate("font.otf"); }

std::string SaveDirectory(const char* organisation, const char* application) {
    // Only an absolute path is a place: a relative one would put the saves wherever the game happens to be started,
    // and an empty one at the root. An unusable XDG_DATA_HOME is passed over for HOME's own folder, as the base
    // directory rules say; without a usable HOME there is no folder at all.
    const auto usable = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && value[0] == '/';
    };
    if (!usable("XDG_DATA_HOME")) unsetenv("XDG_DATA_HOME");
    if (!usable("XDG_DATA_HOME") && !usable("HOME")) {
        Log::Error(
            "There is no folder for saves (neither XDG_DATA_HOME nor HOME is an absolute path), so nothing "
            "of this run will be kept");
        return {};
    }
    const std::unique_ptr<char, decltype(&SDL_free)> path{SDL_GetPrefPath(organisation, application), SDL_free};
    if (!path) {
        Log::Error("There is no folder for saves ({}), so nothing of this run will be kept", SDL_GetError());
        return {};
    }
    std::string directory = path.get();
    directory.pop_back();
    return directory;
}

}  // namespace DataFiles
