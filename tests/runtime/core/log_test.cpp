// Log lines stay whole lines: control bytes and NULs reach stderr escaped, the sinks the text as it was.
#include "runtime/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

TEST(Log, ControlBytesAreEscapedOnStderrOnly) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text, ünïcode ☆", "plain text, ünïcode ☆"},
        {std::string("before\0after", 12), "before\\x00after"},
        {"two\nlines\r\ttab", "two\\nlines\\r\\ttab"},
        {"\x1b[2J\x1b[31mred\x7f", "\\x1b[2J\\x1b[31mred\\x7f"},
    };
    std::vector<std::string> heard;
    const int sink = addLogSink([&](LogLevel, std::string_view text) { heard.emplace_back(text); });
    for (const Case& c : cases) {
        EXPECT_EQ(escapedForLog(c.text), c.shown);
        ::testing::internal::CaptureStderr();
        logLine(LogLevel::Warning, c.text);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] " + c.shown + "\n");
        EXPECT_EQ(heard.back(), c.text);
    }
    removeLogSink(sink);
}

}  // namespace
}  // namespace rt
