#pragma once

#include "platform/core/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

/// Something to call: a method bound to its object (see `Bind`), or any function.
/// A delegate whose tracked owner is destroyed tests false and does nothing when called.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    /// Any function. What it captures must outlive the delegate.
    template <std::invocable<Args...> Function>
        requires(!std::same_as<std::remove_cvref_t<Function>, Delegate>)
    Delegate(Function inFunction) : Delegate(Lifetime::Endless(), std::move(inFunction)) {}

    /// Any function, called only while `owner` lives.
    template <std::invocable<Args...> Function>
    Delegate(Lifetime owner, Function inFunction)
        : life(owner), function(std::make_shared<std::function<void(Args...)>>(std::move(inFunction))) {}

    /// A method, which may take all of the arguments or none.
    template <class Object, class Method>
        requires(std::is_member_function_pointer_v<Method>)
    Delegate(Object& target, Method inMethod) : life(LifeOf(target)), object(&target) {
        static_assert(sizeof(Method) <= sizeof(method));
        std::memcpy(method.data(), &inMethod, sizeof(Method));
        callMethod = [](const Delegate& self, [[maybe_unused]] Args... args) {
            Method bound;
            std::memcpy(&bound, self.method.data(), sizeof(Method));
            if constexpr (std::invocable<Method, Object&, Args...>) {
                (static_cast<Object*>(self.object)->*bound)(args...);
            } else {
                (static_cast<Object*>(self.object)->*bound)();
            }
        };
    }

    explicit operator bool() const { return life.IsAlive(); }

    void operator()(Args... args) const {
        if (!life.IsAlive()) return;
        if (callMethod) {
            callMethod(*this, args...);
        } else {
            (*function)(args...);
        }
    }

    /// The same method of the same object, or copies of the same function.
    bool operator==(const Delegate& other) const {
        return object == other.object && life == other.life && method == other.method && function == other.function;
    }

private:
    template <class Object>
    static Lifetime LifeOf(const Object& target) {
        if constexpr (std::derived_from<Object, Tracked>) {
            return target.Life();
        } else {
            return Lifetime::Endless();
        }
    }

    Lifetime life;
    void* object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method{};
    void (*callMethod)(const Delegate&, Args...) = nullptr;
    std::shared_ptr<std::function<void(Args...)>> function;
};

using Action = Delegate<>;

/// What `Bind` returns for a method: it becomes a delegate of any signature that the method fits.
template <class Object, class Method>
struct BoundMethod {
    Object* object;
    Method method;

    template <class... Args>
    operator Delegate<Args...>() const {
        return {*object, method};
    }
};

/// What `Bind` returns for a function.
template <class Function>
struct OwnedFunction {
    Lifetime owner;
    Function function;

    template <class... Args>
    operator Delegate<Args...>() const {
        return {owner, function};
    }
};

/// `Bind(*this, &Tower::OnPaused)`. Binding the same pair again gives an equal delegate, and allocates nothing.
template <class Object, class Class, class Method>
    requires(std::is_function_v<Method>)
BoundMethod<Class, Method Class::*> Bind(Object& object, Method Class::*method) { return {&object, method}; }

/// `Bind(panel, [&panel] { ... })`: a function that is no longer called once `owner` is destroyed.
template <class Function>
    requires(!std::is_member_pointer_v<Function>)
OwnedFunction<Function> Bind(const Tracked& owner, Function function) { return {owner.Life(), std::move(function)}; }
