#include "runtime/core/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace rt {
namespace {

struct SinkEntry {
    int id;
    LogSink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    LogLevel minimum = LogLevel::Info;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

int addLogSink(LogSink sink) {
    auto& s = state();
    s.sinks.push_back({s.nextId, std::move(sink)});
    return s.nextId++;
}

void removeLogSink(int id) {
    auto& sinks = state().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void setLogLevel(LogLevel level) { state().minimum = level; }

void logLine(LogLevel level, std::string_view text) {
    auto& s = state();
    if (level < s.minimum) return;
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(text.size()), text.data());
    for (const auto& entry : s.sinks) entry.sink(level, text);
}

}  // namespace rt
