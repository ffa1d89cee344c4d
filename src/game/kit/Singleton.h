#pragma once

#include "platform/scene/World.h"

/// Base of a component that others look up by its type. The lookup finds an active one and never makes one.
/// From the moment any `T` is destroyed until one wakes again, it finds nothing.
/// A deriving class that overrides `OnWake` or `OnDestroy` calls these first.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        Lookup& lookup = Service<Lookup>();
        if (lookup.applicationIsQuitting) return nullptr;
        if (!lookup.instance) lookup.instance = Service<World>().FindActive<T>();
        return lookup.instance.Get();
    }

protected:
    void OnWake() override { Service<Lookup>().applicationIsQuitting = false; }
    void OnDestroy() override { Service<Lookup>().applicationIsQuitting = true; }

private:
    struct Lookup {
        Handle<T> instance;
        bool applicationIsQuitting = false;
    };
};
