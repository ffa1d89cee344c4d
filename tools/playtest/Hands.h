#pragma once

#include "playtest/Session.h"

namespace Playtest {

/// Works the game as a person does: by real touches, which take time. The game goes on meanwhile and a popup may
/// get in the way, so each deed says whether it came about.
class Hands {
public:
    explicit Hands(Session& inSession) : session(inSession) {}

    void Wait(float seconds) { session.Host().RunSeconds(seconds); }

    /// Whether a finger could reach the control of that name at this moment.
    static bool CanTap(std::string_view name);
    /// Taps it as soon as a finger can, unless `patience` seconds pass first.
    bool TryTap(std::string_view name, float patience = 0);
    /// Fails the session unless it can be tapped within a few seconds.
    void Tap(std::string_view name);
    /// Drags the list that holds the control until it can be tapped.
    bool ScrollTo(std::string_view name);

    /// Drags the type's card to the cell.
    bool Build(TowerType type, Vec2i cell);
    /// Taps the tower on the cell, where no other one hides it, so that its options show.
    bool OpenTower(Vec2i cell);
    bool Upgrade(Vec2i cell);
    bool Sell(Vec2i cell) { return OpenTower(cell) && TryTap("SellTower", kGlance); }
    /// Opens the drawer, upgrades all towers of the type, and closes it again.
    bool UpgradeType(TowerType type);

    /// Closes the announcement of a new tower, enemy or tile, if one is open.
    bool DismissAnnouncement() { return TryTap("CloseUnlock") || TryTap("CloseSpecialTiles"); }
    /// Does what the tutorial's bubble asks, if one is shown.
    bool FollowTutorial();

    /// Where the middle of a tile is on the screen.
    Vec2 PointOf(Vec2i cell) const;

private:
    /// Seconds to see what a touch has brought up.
    static constexpr float kGlance = 0.4f;
    /// How long a line of the tutorial takes to read.
    static constexpr float kRead = 0.8f;

    Session& session;
};

}  // namespace Playtest
