#pragma once

#include "platform/visual/Visual.h"

struct WorldBarLook {
    Color fill = Color::Hex(0x6fe04a);
    /// In world units.
    Vec2 size{3.2f, 0.55f};
};

/// A progress bar at its object that faces the camera and is never hidden by the scenery.
/// What it has just lost lingers for a moment in white.
class WorldBar final : public Visual {
public:
    explicit WorldBar(WorldBarLook inLook = {}) : look(inLook) {}

    WorldBarLook look;

    float Progress() const { return progress; }
    /// Clamped to 0..1.
    void SetProgress(float value);
    /// The same, with nothing lingering.
    void ResetProgress(float value);

    void Draw(DrawList& list) const override;

private:
    float Lingering() const;

    float progress = 1;
    float lingersFrom = 0;
    double changedAt = 0;
};
