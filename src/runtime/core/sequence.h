#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   rt::Sequence Gun::shootwait() {
//       playShot();
//       co_await rt::seconds(0.1);        // scaled seconds: stands still at time scale 0
//       co_await rt::realSeconds(0.5);    // unscaled seconds
//       co_await rt::nextFrame();         // resumes in the next frame, after its updates
//       co_await rt::endOfFrame();        // resumes after this frame is drawn
//       co_await rt::until([&] { return loaded; });  // checked once a frame
//       co_await reloadSteps();           // runs another sequence to its end
//   }
//   startSequence(shootwait(), "shootwait");
//
// Starting a sequence runs its body at once, inside the caller, up to its first wait. A wait of t
// seconds resumes on the first frame, after that frame's updates, whose time has passed t since
// the wait began, and never in the frame it began. A sequence ends when its body returns, when it
// is stopped, when its component is destroyed or when its object is deactivated.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

class Clock;
class Component;
class GameObject;
class SequenceScheduler;

struct SequenceHandle {
    uint64_t id = 0;
    bool valid() const { return id != 0; }
};

enum class WaitKind { None, Scaled, Real, NextFrame, EndOfFrame, Until, Child };

// What a running sequence waits for. Lives in the root coroutine's promise.
struct SequenceState {
    SequenceScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    uint64_t id = 0;
    std::string name;
    std::coroutine_handle<> leaf;  // the innermost coroutine, the one to resume
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;           // scaled or unscaled seconds
    uint64_t beganFrame = 0;
    bool beganInEndOfFrame = false;
    const std::function<bool()>* condition = nullptr;
    bool running = false;
    bool done = false;
    bool stopped = false;
};

class Sequence {
public:
    struct promise_type {
        SequenceState ownState;          // used when this is the root
        SequenceState* state = &ownState;
        std::coroutine_handle<> continuation;  // the parent, when awaited as a child

        // Coroutine frames come from a pool by size, so a sequence started again and again (a
        // weapon's shot) allocates nothing once the pool holds as many frames as ever ran at once.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // The scheduler takes the coroutine over.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a sequence runs it as a child to its end.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// --- waits -----------------------------------------------------------------------------------

struct TimeWait {
    double seconds;
    bool real;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct FrameWait {
    bool endOfFrame;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct ConditionWait {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline TimeWait seconds(double s) { return {s, false}; }
inline TimeWait realSeconds(double s) { return {s, true}; }
inline FrameWait nextFrame() { return {false}; }
inline FrameWait endOfFrame() { return {true}; }
inline ConditionWait until(std::function<bool()> condition) { return {std::move(condition)}; }

// --- scheduler -------------------------------------------------------------------------------

// Owns every running sequence of an App. Steps them at two points of the frame.
class SequenceScheduler {
public:
    explicit SequenceScheduler(const Clock& clock) : clock_(clock) {}
    SequenceScheduler(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    SequenceHandle start(Component& owner, Sequence sequence, std::string name);
    void stop(SequenceHandle handle);
    void stopNamed(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    bool isRunning(SequenceHandle handle) const;

    // After the frame's updates: time, frame and condition waits.
    void runFrameWaits();
    // After the frame is drawn: end-of-frame waits.
    void runEndOfFrameWaits();

    // Sequences that have not ended.
    size_t count() const;
    const Clock& clock() const { return clock_; }
    bool inEndOfFramePass() const { return inEndOfFrame_; }

private:
    void resume(Sequence::Handle h);
    void finish(size_t index);
    void sweep();

    const Clock& clock_;
    std::vector<Sequence::Handle> live_;
    uint64_t nextId_ = 1;
    int passDepth_ = 0;  // inside runFrameWaits / runEndOfFrameWaits
    bool inEndOfFrame_ = false;
    bool needsSweep_ = false;
};

}  // namespace rt
