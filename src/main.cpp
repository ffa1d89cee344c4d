/*
 * Loads the content, opens the window, starts the game and runs the host's loop, turning an
 * exception into a logged failure.
 */
#include "game/scenes/StartGame.h"
#include "platform/core/Log.h"
#include "platform/host/DataFiles.h"
#include "platform/host/WindowHost.h"

#include <cstdlib>

// Locals are destroyed in reverse order, the host before the content it was built from, and before
// the handler runs.
int main() try {
    const ContentFolder folder{DataFiles::ContentDirectory()};
    const Orvane::Valdrost::Content content{folder};
    WindowHost host{{.organisation = "Orvane", .application = "Valdrost"}, folder, content.assets->models};
    Orvane::Valdrost::StartGame(content);
    host.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("Valdrost cannot run. {}", error.what());
    return EXIT_FAILURE;
}
