#pragma once

#include "game/catalog/Content.h"
#include "platform/core/Log.h"
#include "platform/host/WindowlessHost.h"

namespace Playtest {

using namespace Orvane::Valdrost;

/// The content that the game ships with, read at the first call.
const Content& ShippedContent();

/// The real game on the windowless host, with a data directory that lasts from one launch to the next.
/// It keeps the log off the terminal and watches it for errors. Only one may exist at a time.
class Session {
public:
    explicit Session(WindowlessOptions inOptions = {}, const Content& inContent = ShippedContent());

    /// Before a launch: stores the save of a player who has reached that arena, counted from 1, and has seen the
    /// tutorial and every introduction.
    void StoreProgress(int arena, int gems = 0) const;
    /// The gems that the waves before that arena pay.
    int GemsBefore(int arena) const;

    /// Starts the application, or quits and starts it again, and waits for the menu.
    void Launch();
    /// Goes to the match without the battle button, which would discard the stored checkpoint.
    void OpenMatch();
    void Quit() { host.reset(); }

    /// Only while it is launched.
    WindowlessHost& Host() { return host.value(); }
    const std::string& DataDirectory() const { return options.dataDirectory; }

    /// Throws `std::runtime_error`, naming the seed and the time.
    [[noreturn]] void Fail(std::string_view why) const;
    /// Fails once an error has been logged.
    void CheckLog() const;

    const Content& content;
    /// Those of the next launch.
    WindowlessOptions options;
    std::vector<std::string> loggedErrors;

private:
    Log::Redirect redirect;
    TemporaryDirectory directory;
    std::optional<WindowlessHost> host;
};

}  // namespace Playtest
