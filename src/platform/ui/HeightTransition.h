#pragma once

#include "platform/ui/Rect.h"

namespace ui {

/// Eases the height of its object's element.
class HeightTransition final : public Component {
public:
    explicit HeightTransition(float inSeconds) : seconds(inSeconds) {}

    /// From the present height, also in the middle of another run.
    void RunTo(float height);

private:
    void OnAdvance(float deltaTime) override;

    float seconds;
    float from = 0, to = 0;
    float progress = 1;
};

}  // namespace ui
