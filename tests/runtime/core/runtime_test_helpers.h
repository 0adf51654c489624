#pragma once
// What the runtime core tests share: a component that writes "label:hook" lines to a log the
// test owns, hooks the test can script, and a counter of log lines by level.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/component.h"
#include "runtime/core/log.h"
#include "runtime/core/pointer_events.h"

namespace rt::coretest {

using Log = std::vector<std::string>;

// Hands back what was written so far and starts the log afresh.
inline Log take(Log& log) {
    Log out;
    out.swap(log);
    return out;
}

// Writes every once-only hook and pointer event; the per-frame hooks only when asked, so that
// order tests stay short. The label defaults to the object's name at the time of the hook.
class Recorder : public Component {
public:
    explicit Recorder(Log& log, std::string label = {}) : log_(log), label_(std::move(label)) {}

    bool recordFixedUpdate = false;
    bool recordUpdate = false;
    bool recordLateUpdate = false;

    // Scripted behaviour, run after the hook is written down.
    std::function<void(Recorder&)> onAwake, onStart, onFixedUpdate, onUpdate, onLateUpdate, onDisabled,
        onDestroyed;

    int fixedUpdates = 0;
    int updates = 0;
    int lateUpdates = 0;
    double lastDeltaTime = -1;       // seconds, as read in the last update
    double lastFixedDeltaTime = -1;  // seconds, as read in the last fixedUpdate
    PointerEvent lastPointer;

    void note(std::string_view what) { log_.push_back(label() + ":" + std::string(what)); }
    std::string label() const { return label_.empty() ? gameObject().name() : label_; }

protected:
    void awake() override { hook("awake", onAwake); }
    void onEnable() override { note("onEnable"); }
    void start() override { hook("start", onStart); }
    void fixedUpdate() override {
        ++fixedUpdates;
        lastFixedDeltaTime = app().clock().deltaTime();
        if (recordFixedUpdate) note("fixedUpdate");
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void update() override {
        ++updates;
        lastDeltaTime = app().clock().deltaTime();
        if (recordUpdate) note("update");
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override {
        ++lateUpdates;
        if (recordLateUpdate) note("lateUpdate");
        if (onLateUpdate) onLateUpdate(*this);
    }
    void onDisable() override { hook("onDisable", onDisabled); }
    void onDestroy() override { hook("onDestroy", onDestroyed); }

    void onPointerDown(const PointerEvent& e) override { pointer("pointerDown", e); }
    void onDrag(const PointerEvent& e) override { pointer("drag", e); }
    void onEndDrag(const PointerEvent& e) override { pointer("endDrag", e); }
    void onPointerUp(const PointerEvent& e) override { pointer("pointerUp", e); }

private:
    void hook(std::string_view what, const std::function<void(Recorder&)>& then) {
        note(what);
        if (then) then(*this);
    }
    void pointer(std::string_view what, const PointerEvent& e) {
        lastPointer = e;
        note(what);
    }

    Log& log_;
    std::string label_;
};

// Counts the log lines of each level while it lives.
class LogCounter {
public:
    LogCounter()
        : id_(addLogSink([this](LogLevel level, std::string_view text) {
              if (level == LogLevel::Warning) ++warnings;
              if (level == LogLevel::Error) ++errors;
              last = std::string(text);
          })) {}
    ~LogCounter() { removeLogSink(id_); }
    LogCounter(const LogCounter&) = delete;
    LogCounter& operator=(const LogCounter&) = delete;

    int warnings = 0;
    int errors = 0;
    std::string last;

private:
    int id_;
};

constexpr double frame60 = 1.0 / 60;  // seconds: the frame time the tests step at

}  // namespace rt::coretest
