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
        case LogLevel::Off: return "off";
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

std::string escapedForLog(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) {
            out += ch;
            continue;
        }
        out += '\\';
        switch (c) {
            case '\n': out += 'n'; break;
            case '\r': out += 'r'; break;
            case '\t': out += 't'; break;
            default:
                out += 'x';
                out += hex[c >> 4];
                out += hex[c & 0xf];
        }
    }
    return out;
}

void logLine(LogLevel level, std::string_view text) {
    auto& s = state();
    if (level < s.minimum) return;
    // Text from files, the host or the player may hold anything: a NUL must not cut the line and
    // a control byte must neither break it nor reach the terminal as a command. One write, so
    // that lines never mix.
    const std::string line = std::string("[") + logLevelName(level) + "] " + escapedForLog(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    for (const auto& entry : s.sinks) entry.sink(level, text);
}

}  // namespace rt
