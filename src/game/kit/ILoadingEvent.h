#pragma once

#include "platform/core/Delegate.h"

namespace Orvane::Valdrost {

/// One step of the work that is done behind the loading screen.
class ILoadingEvent {
public:
    virtual ~ILoadingEvent() = default;

    /// Calls `completeCallback` once when the step is done, which may be before this returns.
    virtual void StartProcess(Action completeCallback) = 0;
    virtual void OnProcessComplete() {}
    /// From 0 to 1. Polled for as long as it is this step's turn.
    virtual float Progress() = 0;
};

}  // namespace Orvane::Valdrost
