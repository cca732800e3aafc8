// Coroutines that the engine resumes on later frames. A component starts and owns them (Component::Start).
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct Task;

// What a routine can `co_await`, besides another Routine, a RoutineHandle and a Tween.
struct Wait {
    enum class Kind { GameTime, RealTime, FixedStep, EndOfFrame };

    Kind kind = Kind::GameTime;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

// Timed waits last at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait NextFrame() {
    return Seconds(0);
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
// After this frame is drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// Does nothing until it is started or awaited. Take its parameters by value, and never make a capturing lambda one:
// references and captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    // An awaited routine runs as part of its caller and is stopped with it.
    bool await_ready() const { return !frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> made) : frame(made) {}

    std::coroutine_handle<promise_type> frame;
};

// A started routine. Safe to keep after it has ended; the default one has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> started) : task(std::move(started)) {}

    bool IsRunning() const;
    // A routine that stops itself goes on to its next wait.
    void Stop() const;
    Routine operator co_await() const;

private:
    std::weak_ptr<Task> task;
};

}  // namespace engine
