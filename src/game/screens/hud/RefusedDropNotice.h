#pragma once

#include "game/battlefield/TowerPlacement.h"
#include "platform/ui/Label.h"

#include <array>

namespace Orvane::Valdrost {

/// Says why a tower that was dropped on a tile did not stand there: a line just above the tile, and a sound. It stays
/// long enough to be read, and a new refusal takes its place.
class RefusedDropNotice final : public Component {
public:
    struct Settings {
        ui::Rect& notice;
        ui::Label& text;
        /// It keeps inside these, between the bars.
        const ui::Rect& bounds;
        /// By `PlacementRefusal`.
        std::array<std::string, 3> reasons;
        float seconds = 2;
    };

    explicit RefusedDropNotice(Settings inSettings);

    void Show(PlacementRefusal why, Vec3 tile);

private:
    void OnAfterFrame(float deltaTime) override;

    Settings settings;
    Vec3 point{0};
    float shownFor = 0;
};

}  // namespace Orvane::Valdrost
