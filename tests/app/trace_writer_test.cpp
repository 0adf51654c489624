// The trace is JSON lines whatever bytes the game hands it: each line parses, control bytes
// and NULs come back as they were, bytes that are not UTF-8 come back as U+FFFD.
#include "app/trace_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app_trace.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace {

// The three bytes of U+FFFD in UTF-8, the mark that replaces what can't be decoded.
const std::string fffd = "\xEF\xBF\xBD";

TEST(TraceWriter, EveryLineIsJsonWhateverTheText) {
    struct Case {
        std::string given;
        std::string readBack;
    };
    // The explicit length keeps the text from ending at its first NUL; 11 also takes in the
    // literal's closing NUL. One mark can stand for several bytes: the cut-off \xe2\x98 gives one,
    // while the surrogate's three bytes give three. After \xc3 the bracket survives, as it is
    // valid by itself.
    const Case cases[] = {
        {"say \"hi\" \\ back", "say \"hi\" \\ back"},
        {std::string("nul\0bell\a\x1b", 11), std::string("nul\0bell\a\x1b", 11)},
        {"two\nlines", "two\nlines"},
        {"Über ☆", "Über ☆"},
        {"bad\xff\xc3(", "bad" + fffd + fffd + "("},
        {"\xed\xa0\x80", fffd + fffd + fffd},  // a surrogate is not text
        {"cut \xe2\x98", "cut " + fffd},
    };
    for (const Case& c : cases) {
        const std::string line = app::TraceWriter::line(1.23456, 74, "log", {{"text", c.given}, {"level", "info"}});
        // Checked apart from the parse, which would accept a line break between two fields.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        const auto json = nlohmann::json::parse(line);  // throws, failing the test, if not JSON
        EXPECT_EQ(json.at("text"), c.readBack) << line;
        EXPECT_EQ(json.at("ev"), "log");
        EXPECT_EQ(json.at("frame"), 74);
        // Times are rounded to four decimals: 1.23456 becomes 1.2346.
        EXPECT_DOUBLE_EQ(json.at("t").get<double>(), 1.2346);
    }
    // Compared as text, because parsed JSON would not show the order of the fields or extra zeros
    // in the time.
    EXPECT_EQ(app::TraceWriter::line(0.5, 30, "scene", {{"name", "mainScene"}}),
              R"({"t":0.5,"frame":30,"ev":"scene","name":"mainScene"})");
}

TEST(TraceWriter, AnAppsLogLinesAndHostAnswersAreTracedWhole) {
    const char* base = std::getenv("BLASTER_TEST_TMP");
    const auto path = std::filesystem::path(base ? base : "/tmp") / "trace-writer-test.jsonl";
    {
        rt::App app{rt::headlessOptions()};
        app::AppTrace trace;
        ASSERT_TRUE(trace.open(path.string()));
        trace.attach(app);
        rt::logWarning(std::string("zero\0byte\xff", 10));
        app.postHostCallback({"Nobody", "Hello\x01", "\xc0"});
        app.step(1.0 / 60);
        // The trace is stopped, and the block then destroys it and the app, before the file is
        // read back.
        trace.stop();
    }
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // At least two, not exactly: the app may trace more after the warning and the callback.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("text"), std::string("zero\0byte", 9) + fffd);
    EXPECT_EQ(lines[1].at("ev"), "callback");
    EXPECT_EQ(lines[1].at("method"), "Hello\x01");
    EXPECT_EQ(lines[1].at("text"), fffd);
}

}  // namespace
