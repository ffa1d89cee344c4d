#pragma once

#include "playtest/DryRender.h"
#include "playtest/MatchWatch.h"
#include "playtest/Session.h"

namespace Playtest {

/// Looks at the end of every frame of one launch, whoever runs it, and throws `std::runtime_error` when
///
///  - an error is logged, coins or gems are below 0, or a stored file would not load;
///  - a position is not finite;
///  - towers cut a route that is not exempt;
///  - an enemy neither moves nor strikes for a minute of unpaused play;
///  - the match is paused with nothing on the screen to resume it;
///  - units walk or towers beat behind a pausing panel;
///  - a match has two results;
///  - for minutes no match begins, or no enemy comes.
class Watchdog : public Tracked {
public:
    /// Made while the session shows its menu.
    explicit Watchdog(const Session& inSession);

    /// Reads the save, the preferences and the rune inventory as the next launch would.
    void CheckStoredFiles() const;

private:
    void OnFrame();
    void OnLevelLoaded();
    void OnSceneRequested() { match.reset(); }

    const Session& session;
    std::optional<MatchWatch> match;
    float secondsWithoutMatch = 0;
    DryRender render;
};

}  // namespace Playtest
