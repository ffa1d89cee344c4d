#include "playtest/Commands.h"
#include "playtest/tour/Tour.h"

#include <filesystem>

namespace Playtest {

int RunTour(const Arguments& arguments) {
    if (arguments.words.size() != 1) throw std::invalid_argument{"name the directory to write into"};
    const std::string& directory = arguments.words.front();
    std::filesystem::create_directories(directory);

    Tour::PhotographModels(directory);
    Tour::PhotographScreens(directory, {540, 960});
    Tour::PhotographScreens(directory, {1080, 2400});
    Tour::PhotographArenas(directory);
    Tour::RecordSound(directory);
    return 0;
}

}  // namespace Playtest
