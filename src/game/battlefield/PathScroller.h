#pragma once

#include "platform/scene/World.h"
#include "platform/visual/Visual.h"

namespace Orvane::Valdrost {

/// Keeps a ribbon's chevrons moving. It goes by the clock, so a ribbon that is laid afresh carries on in step.
class PathScroller final : public Component {
public:
    PathScroller(Visual& inRibbon, float inScrollSpeed) : ribbon(inRibbon), scrollSpeed(inScrollSpeed) {}

private:
    void OnFrame(float) override { ribbon.material.textureOffset = {Service<World>().Time() * scrollSpeed, 0}; }

    Visual& ribbon;
    float scrollSpeed;
};

}  // namespace Orvane::Valdrost
