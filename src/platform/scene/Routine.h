#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

class Component;

/// `co_await Seconds{2}`: plain time, which does not stop for anything. At least one frame passes.
struct Seconds {
    float count;
};
/// `co_await NextFrame{}`
struct NextFrame {};
/// `co_await EndOfFrame{}`: this frame's end, after drawing; the next one's if that is where we are.
struct EndOfFrame {};

/// Names a started routine, to stop it. The default names none.
enum class RoutineId : std::uint64_t {};

/// What a started routine is waiting for, and where it goes on.
struct RoutineWait {
    std::coroutine_handle<> resumeAt;
    bool untilEndOfFrame = false;
    float seconds = 0;
};

/// A timed routine: a coroutine that waits for `Seconds`, `NextFrame`, `EndOfFrame` or another `Routine`.
/// It does nothing until it is given to `Component::StartRoutine` or awaited. Take parameters by value, and
/// never write one as a lambda with captures: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    struct promise_type {
        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return Jump{caller}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds seconds) { return Wait(false, seconds.count); }
        std::suspend_always await_transform(NextFrame) { return Wait(false, 0); }
        std::suspend_always await_transform(EndOfFrame) { return Wait(true, 0); }
        auto await_transform(Routine&& inner) {
            inner.frame.promise().wait = wait;
            inner.frame.promise().caller = Frame::from_promise(*this);
            return Jump{inner.frame};
        }

        RoutineWait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

    private:
        std::suspend_always Wait(bool untilEndOfFrame, float seconds) {
            *wait = {Frame::from_promise(*this), untilEndOfFrame, seconds};
            return {};
        }
    };

private:
    friend class RoutineScheduler;

    struct Jump {
        std::coroutine_handle<> to;

        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return to; }
        void await_resume() noexcept {}
    };

    explicit Routine(Frame inFrame) : frame(inFrame) {}

    Frame frame;
};
