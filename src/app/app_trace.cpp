/*
 * Forwards an App's events to the trace writer, each stamped with the App's clock time and frame
 * number. One shared lambda does the writing, and attach hands copies of it to the App's
 * listeners, the prefs and the log.
 */
#include "app/app_trace.h"

#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace app {

AppTrace::~AppTrace() { stop(); }

void AppTrace::stop() {
    // -1 means no sink is registered, so stop can be called twice, as when the destructor follows
    // an explicit call.
    if (logSink_ >= 0) rt::removeLogSink(logSink_);
    logSink_ = -1;
}

void AppTrace::attach(rt::App& app) {
    if (!writer_.isOpen()) return;
    // Holds this object and the App by address, so both must be alive whenever a listener fires.
    auto write = [this, &app](std::string_view event, TraceFields fields) {
        writer_.write(app.clock().time(), app.clock().frameCount(), event, fields);
    };
    auto& l = app.listeners();
    l.sceneActivated.push_back([write](const std::string& name) { write("scene", {{"name", name}}); });
    l.hostCall.push_back([write](std::string_view method, std::string_view text) {
        write("call", {{"method", method}, {"text", text}});
    });
    l.hostCallback.push_back([write](const rt::HostCallback& cb) {
        write("callback", {{"object", cb.object}, {"method", cb.method}, {"text", cb.text}});
    });
    app.prefs().setFlushListener([write](std::string_view key, std::string_view value) {
        write("pref", {{"key", key}, {"value", value}});
    });
    logSink_ = rt::addLogSink([write](rt::LogLevel level, std::string_view text) {
        write("log", {{"level", rt::logLevelName(level)}, {"text", text}});
    });
}

}  // namespace app
