#pragma once
// The runtime log: every line goes to stderr with its level, and to any sinks that listen (the
// bot's trace). Process-wide because backends log before and after any App exists.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace rt {

// Off is only a threshold for setLogLevel: it drops every line (a fuzz run logs millions of bad inputs).
enum class LogLevel { Debug, Info, Warning, Error, Off };

const char* logLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Adds a sink and returns its id for removeLogSink. Sinks are called in the order added.
int addLogSink(LogSink sink);
void removeLogSink(int id);

// Lines below this level are dropped (stderr and sinks). Default: Info.
void setLogLevel(LogLevel level);

// On stderr, control bytes (a NUL too) are written escaped ("\n", "\x1b"), so every line stays one
// whole line; sinks get the text as it was.
void logLine(LogLevel level, std::string_view text);
// The text as stderr shows it.
std::string escapedForLog(std::string_view text);

template <typename... Args>
std::string concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

template <typename... Args> void logDebug(const Args&... a) { logLine(LogLevel::Debug, concat(a...)); }
template <typename... Args> void logInfo(const Args&... a) { logLine(LogLevel::Info, concat(a...)); }
template <typename... Args> void logWarning(const Args&... a) { logLine(LogLevel::Warning, concat(a...)); }
template <typename... Args> void logError(const Args&... a) { logLine(LogLevel::Error, concat(a...)); }

}  // namespace rt
