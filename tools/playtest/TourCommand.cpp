#include "platform/host/WindowTouches.h"
#include "playtest/Commands.h"
#include "playtest/tour/Tour.h"

#include <algorithm>
#include <filesystem>

namespace Playtest {

int RunTour(const Arguments& arguments) {
    const std::optional<std::string> only = arguments.Text("--only");
    const std::string& directory = arguments.words.front();
    std::filesystem::create_directories(directory);
    const auto takes = [&](std::string_view leg) { return !only || *only == leg; };
    constexpr std::string_view kLegs[] = {"models", "screens", "framing", "arenas", "sound"};
    if (only && std::ranges::find(kLegs, *only) == std::end(kLegs))
        throw UsageError{"--only takes models, screens, framing, arenas or sound"};

    if (takes("models")) Tour::PhotographModels(directory);
    // The shape that the screens are laid out for, two of the shapes that most phones sold have, at their full
    // size, a very tall one and a landscape window, which gives the game only the middle of it.
    const Vec2i kWindows[] = {{540, 960}, {1080, 2400}, {1170, 2532}, {540, 1260}, {1280, 800}};
    for (const Vec2i window : kWindows) {
        if (takes("screens")) Tour::PhotographScreens(directory, window, WindowLayout::Fit(window, window).screenSize);
    }
    for (const Vec2i window : kWindows) {
        if (takes("framing")) Tour::PhotographFraming(directory, window, WindowLayout::Fit(window, window).screenSize);
    }
    if (takes("arenas")) Tour::PhotographArenas(directory);
    if (takes("sound")) Tour::RecordSound(directory);
    return 0;
}

}  // namespace Playtest
