#pragma once

#include "game/catalog/LevelDataSO.h"
#include "game/kit/EventController.h"

namespace Orvane::Valdrost {

/// Keeps the towers of the tutorial's first match near the tile that a step suggests. The blocker lies over the
/// whole field except for an opening, which is put on that tile.
class FTUE_GridBlocker final : public Component {
public:
    FTUE_GridBlocker(const Arena& inArena, SceneObject& blocker) : arena(inArena), gridBlocker(blocker) {}

    void ToggleBlocker(bool active) { gridBlocker.SetActive(active); }
    /// The middle of the opening, while the blocker is up.
    std::optional<Vec3> Opening() const;

private:
    void OnEnable() override;
    void OnStart() override { TryStartFTUE(); }
    void OnDisable() override { subscriptions.Clear(); }
    void HandleFTUEProgress(EventPayload arg) { arg.IsEmpty() ? ToggleBlocker(false) : Init(); }
    void TryStartFTUE();
    void Init();
    /// The nearest tile on which a tower would be allowed.
    std::optional<Vec3> FreeTileNear(Vec3 point) const;

    const Arena& arena;
    SceneObject& gridBlocker;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
