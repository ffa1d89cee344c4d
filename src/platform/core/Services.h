#pragma once

#include "platform/core/Require.h"

#include <memory>
#include <type_traits>
#include <vector>

/// Owns everything of which one run of the application has exactly one: the world, the preferences, the event
/// table. Nothing else in the program may keep state in a static variable (a `Handle` aside, which empties by
/// itself), so the next run in the same process starts clean. One run exists at a time.
class Services {
public:
    Services();
    /// Destroys the services, newest first.
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Makes the run's `T` from the given arguments, before anything asks for it.
    template <class T, class... Args>
    static T& Provide(Args&&... args) {
        Require(instance<T> == nullptr, "a service is provided twice");
        auto service = std::make_unique<Owned<T>>(std::forward<Args>(args)...);
        T& value = service->value;
        Adopt(std::move(service));
        return value;
    }

    /// The run's `T` if it has been made.
    template <class T>
    static T* Find() {
        return instance<T>;
    }

private:
    struct Entry {
        virtual ~Entry() = default;
    };

    template <class T>
    struct Owned final : Entry {
        template <class... Args>
        explicit Owned(Args&&... args) : value(std::forward<Args>(args)...) {
            instance<T> = &value;
        }
        ~Owned() override { instance<T> = nullptr; }
        T value;
    };

    static void Adopt(std::unique_ptr<Entry> entry);

    template <class T>
    static inline T* instance = nullptr;

    std::vector<std::unique_ptr<Entry>> entries;
};

/// The run's one `T`. It is made on first use if it needs no arguments; otherwise the host has provided it.
template <class T>
T& Service() {
    if (T* service = Services::Find<T>()) [[likely]] {
        return *service;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return Services::Provide<T>();
    } else {
        FailRequirement("a service is used before it is provided");
    }
}
