#pragma once

#include "game/kit/EventID.h"
#include "game/kit/EventPayload.h"
#include "platform/core/Delegate.h"

#include <vector>

/// A listener: `Bind(*this, &Class::Method)`, where the method takes an `EventPayload` or nothing.
using Callback = Delegate<EventPayload>;

/// The game's one event bus. Listeners are called at once, in the order in which they registered. One added
/// during a dispatch waits for the next, one removed during it is not called, and a destroyed one never is.
class EventController {
public:
    /// `priority` has no effect: order is always that of registration.
    static void StartListening(EventID eventType, Callback handler, int priority = 5);
    static void StopListening(EventID eventType, const Callback& handler);
    static void TriggerEvent(EventID eventType, EventPayload arg = {});
};

/// Registrations that come and go together: `Listen` when a component is enabled, `Clear` when it is disabled.
/// One that listens until it is destroyed needs no such list.
class Subscriptions {
public:
    void Listen(EventID eventType, Callback handler);
    void Clear();

private:
    struct Entry {
        EventID eventType;
        Callback handler;
    };

    std::vector<Entry> entries;
};
