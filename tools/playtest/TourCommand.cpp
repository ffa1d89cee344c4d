#include "platform/host/WindowTouches.h"
#include "playtest/Commands.h"
#include "playtest/tour/Tour.h"

#include <filesystem>

namespace Playtest {

int RunTour(const Arguments& arguments) {
    const std::string& directory = arguments.words.front();
    std::filesystem::create_directories(directory);

    Tour::PhotographModels(directory);
    // The shape that the screens are laid out for, the tallest phone at its full size, a very tall one and a
    // landscape window, which gives the game only the middle of it.
    for (const Vec2i window : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{540, 1260}, Vec2i{1280, 800}}) {
        Tour::PhotographScreens(directory, window, WindowLayout::Fit(window, window).screenSize);
    }
    Tour::PhotographArenas(directory);
    Tour::RecordSound(directory);
    return 0;
}

}  // namespace Playtest
