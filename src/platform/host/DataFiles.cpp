#include "platform/host/DataFiles.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <SDL.h>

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
