#pragma once

#include "platform/core/Require.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

/// One life of a `Tracked` object: a slot, and the generation that the slot had then.
class Lifetime {
public:
    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;
    /// Any fixed order, so that lives can be kept sorted and searched.
    auto operator<=>(const Lifetime&) const = default;

    /// For things that are not tracked and must simply outlive whoever refers to them.
    static Lifetime Endless() { return {0, 1}; }

    Lifetime() = default;

private:
    friend class Tracked;
    Lifetime(std::uint32_t inSlot, std::uint32_t inGeneration) : slot(inSlot), generation(inGeneration) {}

    /// The present generation of every slot. Slot 0 is never handed out and stays at 1.
    static const std::uint32_t* generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Base of everything that a `Handle` can refer to.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime Life() const { return life; }

protected:
    /// Ends the life ahead of the destructor: every handle tests false from here on.
    void Expire();

private:
    Lifetime life;
};

/// A reference that does not own its object and tests false once the object is destroyed.
/// `T` is a `Tracked` class, or an interface that tracked classes implement.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : object(target), life(target ? LifeOf(*target) : Lifetime{}) {}
    Handle(T& target) : Handle(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : object(other.Get()), life(other.Life()) {}

    /// The object, or null when there is none any more.
    T* Get() const { return life.IsAlive() ? object : nullptr; }
    Lifetime Life() const { return life; }
    /// Asks the processor to fetch the object ahead of its use, as a walk through a crowd would otherwise wait for
    /// each one in turn. Harmless when it is gone.
    void Prefetch() const { __builtin_prefetch(object); }

    explicit operator bool() const { return life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        Require(life.IsAlive(), "use of an empty handle");
        return *object;
    }

    /// Empty handles are equal, however they became empty.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !life.IsAlive(); }

private:
    static Lifetime LifeOf(const T& target) {
        if constexpr (std::derived_from<T, Tracked>) {
            return target.Life();
        } else {
            return dynamic_cast<const Tracked&>(target).Life();
        }
    }

    T* object = nullptr;
    Lifetime life;
};
