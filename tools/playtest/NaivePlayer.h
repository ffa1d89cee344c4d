#pragma once

#include "playtest/Player.h"

namespace Playtest {

/// Spends every coin on archers beside the route. It never mazes, and neither upgrades nor spends a gem unless the
/// tutorial makes it.
class NaivePlayer final : public Player {
public:
    using Player::Player;

private:
    bool TakeTurn() override;
};

}  // namespace Playtest
