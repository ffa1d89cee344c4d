#pragma once

#include "platform/scene/Component.h"
#include "platform/visual/Material.h"

class DrawList;

/// Base of every component that is seen in the 3D world. It shows while it runs. What it looks like is worked
/// out only when a frame is drawn, so a run without a renderer pays next to nothing for it.
class Visual : public Component {
public:
    Material material;

    virtual void Draw(DrawList& list) const = 0;

protected:
    // An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Stage;
    std::size_t stageSlot = 0;
};
