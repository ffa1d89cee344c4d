#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace ui {

/// One of several numbered states, such as the open tab.
class StateSwitch final : public Component {
public:
    /// Raised with the new state, and only when it differs.
    Signal<int> stateChanged;

    void SetState(int value) {
        if (std::exchange(state, value) != value) stateChanged.Raise(value);
    }

private:
    int state = -1;
};

}  // namespace ui
