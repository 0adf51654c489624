#pragma once
// Writes what an App does to the bot's trace: scenes, host calls and answers, flushed prefs and
// log lines (see trace_writer.h for the format).
#include <string>

#include "app/trace_writer.h"

namespace rt {
class App;
}

namespace app {

class AppTrace {
public:
    AppTrace() = default;
    AppTrace(const AppTrace&) = delete;
    AppTrace& operator=(const AppTrace&) = delete;
    ~AppTrace();

    bool open(const std::string& path) { return writer_.open(path); }
    // Listens to the App from now on (nothing when no file is open). The App must outlive this.
    void attach(rt::App& app);
    // Stops listening to the log; call before the App goes if this outlives it.
    void stop();

private:
    TraceWriter writer_;
    int logSink_ = -1;
};

}  // namespace app
