#include "app/app_trace.h"

#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace app {

AppTrace::~AppTrace() { stop(); }

void AppTrace::stop() {
    if (logSink_ >= 0) rt::removeLogSink(logSink_);
    logSink_ = -1;
}

void AppTrace::attach(rt::App& app) {
    if (!writer_.isOpen()) return;
    auto write = [this, &app](std::string_view event, const std::vector<std::pair<std::string_view, std::string>>& fields) {
        writer_.write(app.clock().time(), app.clock().frameCount(), event, fields);
    };
    auto& l = app.listeners();
    l.sceneActivated.push_back([write](const std::string& name) { write("scene", {{"name", jsonQuoted(name)}}); });
    l.hostCall.push_back([write](std::string_view method, std::string_view text) {
        write("call", {{"method", jsonQuoted(method)}, {"text", jsonQuoted(text)}});
    });
    l.hostCallback.push_back([write](const rt::HostCallback& cb) {
        write("callback", {{"object", jsonQuoted(cb.object)}, {"method", jsonQuoted(cb.method)}, {"text", jsonQuoted(cb.text)}});
    });
    app.prefs().setFlushListener([write](std::string_view key, std::string_view value) {
        write("pref", {{"key", jsonQuoted(key)}, {"value", jsonQuoted(value)}});
    });
    logSink_ = rt::addLogSink([write](rt::LogLevel level, std::string_view text) {
        write("log", {{"level", jsonQuoted(rt::logLevelName(level))}, {"text", jsonQuoted(text)}});
    });
}

}  // namespace app
