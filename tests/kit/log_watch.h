#pragma once
// Keeps the warning and error lines the runtime logs while it lives, so a test can fail on them
// and say which they were.
#include <string>
#include <string_view>

#include "runtime/core/log.h"

namespace kit_test {

class LogWatch {
public:
    LogWatch()
        : sink_(rt::addLogSink([this](rt::LogLevel level, std::string_view text) {
              if (level < rt::LogLevel::Warning) return;
              (level == rt::LogLevel::Error ? errors_ : warnings_) += 1;
              lines_ += "[" + std::string(rt::logLevelName(level)) + "] " + std::string(text) + "\n";
          })) {}
    ~LogWatch() { rt::removeLogSink(sink_); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    int warnings() const { return warnings_; }
    int errors() const { return errors_; }
    // "[warning] ..." and "[error] ..." lines, in order, one a line.
    const std::string& lines() const { return lines_; }

private:
    int sink_;
    int warnings_ = 0;
    int errors_ = 0;
    std::string lines_;
};

}  // namespace kit_test
