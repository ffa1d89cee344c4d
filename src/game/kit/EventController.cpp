/*
 * Keeps one signal per event in a table shared through the service registry, and every call of the
 * bus goes through one lookup in it. Subscriptions sits on top and remembers what it registered,
 * so that it can undo exactly that.
 */
#include "game/kit/EventController.h"

#include "platform/core/Services.h"
#include "platform/core/Signal.h"

#include <array>

namespace {

struct EventTable {
    std::array<Signal<EventPayload>, kEventCount> listeners;
};

// An identifier outside the table makes `at` throw `std::out_of_range`.
Signal<EventPayload>& ListenersOf(EventID eventType) {
    return Service<EventTable>().listeners.at(std::size_t(eventType));
}

}  // namespace

void EventController::StartListening(EventID eventType, Callback handler, int /*priority*/) {
    ListenersOf(eventType).Add(std::move(handler));
}

void EventController::StopListening(EventID eventType, const Callback& handler) {
    ListenersOf(eventType).Remove(handler);
}

void EventController::TriggerEvent(EventID eventType, EventPayload arg) { ListenersOf(eventType).Raise(arg); }

void Subscriptions::Listen(EventID eventType, Callback handler) {
    // Registers a copy; the original is then moved into the list as the key for its removal.
    EventController::StartListening(eventType, handler);
    entries.push_back({eventType, std::move(handler)});
}

void Subscriptions::Clear() {
    for (const Entry& entry : entries) EventController::StopListening(entry.eventType, entry.handler);
    entries.clear();
}
