/*
 * Runs coroutines as timed sequences on behalf of components. start() takes over the frame and
 * runs the body at once to its first wait; from then on the two pass functions look at the
 * recorded wait and resume the body when it is due. The outermost coroutine's ownState serves the
 * whole chain of nested awaits, with leaf naming the innermost one to resume. Ended sequences
 * leave an empty slot in live_, which sweep() removes once no pass is walking the list. Coroutine
 * frames come from a pool of free lists by size.
 */
#include "runtime/core/sequence.h"

#include <algorithm>
#include <exception>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "runtime/core/clock.h"
#include "runtime/core/component.h"
#include "runtime/core/log.h"

namespace rt {
namespace {
constexpr double timeTolerance = 1e-7;  // seconds: sums of 1/60 must not slip a frame

// Records which coroutine to resume and when the wait began; the passes use the frame number and
// the end-of-frame mark to avoid answering a wait too early.
void beginWait(Sequence::Handle h, WaitKind kind) {
    SequenceState* st = h.promise().state;
    st->leaf = h;
    st->wait = kind;
    st->beganFrame = st->scheduler->clock().frameCount();
    st->beganInEndOfFrame = st->scheduler->inEndOfFramePass();
}
}  // namespace

// --- the frame pool -------------------------------------------------------------------------------

namespace {

constexpr size_t frameGrain = 64;          // bytes: frames are pooled in sizes of this step
constexpr size_t pooledClasses = 64;       // so frames up to 4 KiB are kept for reuse
constexpr size_t keptPerClass = 1024;      // frames a size keeps at most; the rest go back

struct FreeFrame {
    FreeFrame* next;
};

// Sequences run on the main thread only, so the pool needs no lock. Under the address sanitizer
// a pooled frame is poisoned until it is handed out again, so one used after its sequence ended
// is still caught.
FreeFrame* freeFrames[pooledClasses] = {};
size_t freeCounts[pooledClasses] = {};

void poison(void* frame, size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    // The link to the next free frame stays readable.
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(frame) + sizeof(FreeFrame), bytes - sizeof(FreeFrame));
#else
    (void)frame, (void)bytes;
#endif
}

void unpoison(void* frame, size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(frame, bytes);
#else
    (void)frame, (void)bytes;
#endif
}

// Rounds up: 1 to 64 bytes give class 1, 65 bytes give class 2.
size_t sizeClass(size_t size) { return (size + frameGrain - 1) / frameGrain; }

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    const size_t cls = sizeClass(size);
    if (cls >= pooledClasses) return ::operator new(size);
    if (FreeFrame* frame = freeFrames[cls]) {
        freeFrames[cls] = frame->next;
        --freeCounts[cls];
        unpoison(frame, cls * frameGrain);
        return frame;
    }
    // Allocates the full class size, not the requested one, so the block can later serve any frame
    // of its class.
    return ::operator new(cls * frameGrain);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const size_t cls = sizeClass(size);
    if (cls >= pooledClasses || freeCounts[cls] >= keptPerClass) {
        ::operator delete(frame);
        return;
    }
    auto* free = static_cast<FreeFrame*>(frame);
    // The link is written before poisoning and lies in the part poison() leaves readable, since
    // operator new reads it while the rest is still poisoned.
    free->next = freeFrames[cls];
    freeFrames[cls] = free;
    ++freeCounts[cls];
    poison(frame, cls * frameGrain);
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A finished child hands control straight back to its parent within the same resume(), so the
    // parent loses no frame. The outermost coroutine only marks itself done: its frame must
    // outlive this call, and finish() destroys it later.
    if (p.continuation) {
        p.state->leaf = p.continuation;
        p.state->wait = WaitKind::None;
        return p.continuation;
    }
    p.state->done = true;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception to learn its type. Nothing is passed on, so a parent
        // awaiting a failed child carries on as if it had ended normally.
        throw;
    } catch (const std::exception& e) {
        logError("timed sequence '", state->name, "' failed: ", e.what());
    } catch (...) {
        logError("timed sequence '", state->name, "' failed");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    SequenceState* st = parent.promise().state;
    promise_type& child = handle_.promise();
    child.state = st;
    child.continuation = parent;
    // The child shares the parent's state and starts running at once; a wait inside it replaces
    // both leaf and wait.
    st->leaf = handle_;
    st->wait = WaitKind::Child;
    return handle_;
}

void TimeWait::await_suspend(Sequence::Handle h) const noexcept {
    beginWait(h, real ? WaitKind::Real : WaitKind::Scaled);
    SequenceState* st = h.promise().state;
    const Clock& clock = st->scheduler->clock();
    // Even zero seconds wait for a later frame, because runFrameWaits() skips waits begun in the
    // current one.
    st->resumeAt = (real ? clock.unscaledTime() : clock.time()) + seconds;
}

void FrameWait::await_suspend(Sequence::Handle h) const noexcept {
    beginWait(h, endOfFrame ? WaitKind::EndOfFrame : WaitKind::NextFrame);
}

void ConditionWait::await_suspend(Sequence::Handle h) const noexcept {
    beginWait(h, WaitKind::Until);
    // Points into the awaiter, which lives as long as the coroutine is suspended on it; resume()
    // clears the pointer before going on.
    h.promise().state->condition = &condition;
}

SequenceScheduler::~SequenceScheduler() {
    for (auto h : live_)
        if (h) h.destroy();
}

SequenceHandle SequenceScheduler::start(Component& owner, Sequence sequence, std::string name) {
    Sequence::Handle h = sequence.release();
    if (!h) return {};
    SequenceState& st = h.promise().ownState;
    st.scheduler = this;
    st.owner = &owner;
    st.id = nextId_++;
    st.name = std::move(name);
    st.leaf = h;
    // Listed and counted before the first resume, so that the body can already be found by stop()
    // or stopAll().
    live_.push_back(h);
    ++ComponentHooks::sequenceCount(owner);
    const SequenceHandle handle{st.id};
    resume(h);
    if (st.done || st.stopped) {
        // Not necessarily the last one any more: the body may have started others.
        for (size_t i = live_.size(); i-- > 0;) {
            if (live_[i] == h) {
                finish(i);
                break;
            }
        }
        sweep();
    }
    return handle;
}

void SequenceScheduler::resume(Sequence::Handle h) {
    SequenceState& st = h.promise().ownState;
    // While this is set, stopping only marks the sequence, because a coroutine must not be
    // destroyed while it is executing.
    st.running = true;
    st.wait = WaitKind::None;
    st.condition = nullptr;
    st.leaf.resume();
    st.running = false;
}

void SequenceScheduler::finish(size_t index) {
    Sequence::Handle h = live_[index];
    if (!h) return;
    --ComponentHooks::sequenceCount(*h.promise().ownState.owner);
    // The slot is emptied before the frame goes, so destructors run by destroy() no longer find
    // this sequence. The count above needs the owner stored in the frame and so comes earlier
    // still.
    live_[index] = {};
    h.destroy();
    needsSweep_ = true;
}

void SequenceScheduler::sweep() {
    // A pass walks the list by index: compacting under it would skip or overrun entries.
    if (!needsSweep_ || passDepth_ > 0) return;
    std::erase_if(live_, [](Sequence::Handle h) { return !h; });
    needsSweep_ = false;
}

void SequenceScheduler::stop(SequenceHandle handle) {
    if (!handle.valid()) return;
    for (size_t i = 0; i < live_.size(); ++i) {
        Sequence::Handle h = live_[i];
        if (!h || h.promise().ownState.id != handle.id) continue;
        SequenceState& st = h.promise().ownState;
        if (st.running) st.stopped = true;  // it ends at its next wait
        else finish(i);
        break;
    }
    sweep();
}

void SequenceScheduler::stopNamed(const Component& owner, std::string_view name) {
    // Names need not be unique: every sequence of this owner with the name is stopped.
    for (size_t i = 0; i < live_.size(); ++i) {
        Sequence::Handle h = live_[i];
        if (!h) continue;
        SequenceState& st = h.promise().ownState;
        if (st.owner != &owner || st.name != name) continue;
        if (st.running) st.stopped = true;
        else finish(i);
    }
    sweep();
}

void SequenceScheduler::stopAll(const Component& owner) {
    if (ComponentHooks::sequenceCount(const_cast<Component&>(owner)) == 0) return;
    for (size_t i = 0; i < live_.size(); ++i) {
        Sequence::Handle h = live_[i];
        if (!h || h.promise().ownState.owner != &owner) continue;
        SequenceState& st = h.promise().ownState;
        if (st.running) st.stopped = true;
        else finish(i);
    }
    sweep();
}

size_t SequenceScheduler::count() const {
    return static_cast<size_t>(std::count_if(live_.begin(), live_.end(), [](Sequence::Handle h) { return bool(h); }));
}

bool SequenceScheduler::isRunning(SequenceHandle handle) const {
    // A sequence marked as stopped counts as ended here, though its frame may still be executing.
    for (auto h : live_)
        if (h && h.promise().ownState.id == handle.id) return !h.promise().ownState.stopped;
    return false;
}

void SequenceScheduler::runFrameWaits() {
    inEndOfFrame_ = false;
    ++passDepth_;
    const uint64_t frame = clock_.frameCount();
    const size_t count = live_.size();  // sequences started in this pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Sequence::Handle h = live_[i];
        if (!h) continue;
        SequenceState& st = h.promise().ownState;
        // A wait begun in frame 10 is first looked at in frame 11.
        if (st.stopped || st.done || frame <= st.beganFrame) continue;
        bool ready = false;
        switch (st.wait) {
            case WaitKind::Scaled: ready = clock_.time() + timeTolerance >= st.resumeAt; break;
            case WaitKind::Real: ready = clock_.unscaledTime() + timeTolerance >= st.resumeAt; break;
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Until: ready = st.condition && (*st.condition)(); break;
            default: break;
        }
        if (!ready) continue;
        resume(h);
        if (st.done || st.stopped) finish(i);
    }
    --passDepth_;
    sweep();
}

void SequenceScheduler::runEndOfFrameWaits() {
    // Set before anything resumes, so that beginWait() can mark the waits begun in this pass.
    inEndOfFrame_ = true;
    ++passDepth_;
    const uint64_t frame = clock_.frameCount();
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Sequence::Handle h = live_[i];
        if (!h) continue;
        SequenceState& st = h.promise().ownState;
        if (st.stopped || st.done || st.wait != WaitKind::EndOfFrame) continue;
        // An end-of-frame wait begun during the updates of frame 10 resumes in frame 10; one begun
        // in this pass of frame 10 resumes in frame 11.
        if (frame == st.beganFrame && st.beganInEndOfFrame) continue;
        resume(h);
        if (st.done || st.stopped) finish(i);
    }
    --passDepth_;
    inEndOfFrame_ = false;
    sweep();
}

}  // namespace rt
