#include "playtest/Commands.h"
#include "playtest/Player.h"

#include <cstdio>

namespace Playtest {
namespace {

/// A first try and two more.
constexpr int kMostTries = 3;

bool PlayAndReport(Player& player) {
    const MatchResult result = player.PlayMatch();
    fmt::print(R"({{"arena":{},"won":{},"waves":{},"kingHealth":{:.3f},"seconds":{:.1f}}})"
               "\n",
               result.arena, result.won, result.waves, result.kingHealth, result.seconds);
    std::fflush(stdout);
    return result.won;
}

/// From an empty data directory, until the last arena is won or one has been lost too often.
void PlayInOrder(Session& session, std::string_view playerName, int arenaCount) {
    const auto player = MakePlayer(playerName, session);
    session.Launch();
    for (int won = 0, tries = 0; won < arenaCount && tries < kMostTries;) {
        ++tries;
        if (!PlayAndReport(*player)) continue;
        ++won;
        tries = 0;
    }
}

/// One match, from a save at that arena.
void PlayAlone(Session& session, std::string_view playerName, int arena) {
    const auto player = MakePlayer(playerName, session);
    session.Quit();
    session.StoreProgress(arena, session.GemsBefore(arena));
    session.Launch();
    PlayAndReport(*player);
}

}  // namespace

int RunCampaign(const Arguments& arguments) {
    const std::string player = arguments.Text("--player").value_or("good");
    Session session{{.seed = std::uint64_t(arguments.Number("--seed").value_or(1))}};
    const int arenaCount = int(session.content.levels.LevelPrefabMap.size());

    if (const auto arena = arguments.Number("--arena")) {
        PlayAlone(session, player, *arena);
    } else if (player == "idle") {
        for (int number = 1; number <= arenaCount; ++number) PlayAlone(session, player, number);
    } else {
        PlayInOrder(session, player, arenaCount);
    }
    session.Quit();
    session.CheckLog();
    return 0;
}

}  // namespace Playtest
