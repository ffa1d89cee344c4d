#pragma once

#include "platform/scene/Component.h"

#include <type_traits>
#include <typeinfo>

/// What travels with an event: a view of the raiser's value that knows its type, or nothing.
/// It is valid only during the dispatch.
class EventPayload {
public:
    EventPayload() = default;

    /// A component, readable as any of its classes.
    EventPayload(Component& inComponent) : component(&inComponent) {}

    /// Any other value, readable as exactly its own type.
    template <class T>
        requires(!std::derived_from<T, Component> && !std::is_pointer_v<T> && !std::same_as<T, EventPayload>)
    EventPayload(const T& inValue) : value(&inValue), type(&typeid(T)) {}

    bool IsEmpty() const { return !component && !value; }

    /// Null when the payload is empty or something else. Components come writable, values read-only.
    template <class T>
    auto* Find() const {
        if constexpr (std::derived_from<T, Component>) {
            return dynamic_cast<T*>(component);
        } else {
            return type && *type == typeid(T) ? static_cast<const T*>(value) : nullptr;
        }
    }

    /// Throws `std::logic_error` unless the payload is a `T`.
    template <class T>
    auto& As() const {
        auto* found = Find<T>();
        Require(found != nullptr, "an event's payload is read as the wrong type");
        return *found;
    }

private:
    Component* component = nullptr;
    const void* value = nullptr;
    const std::type_info* type = nullptr;
};
