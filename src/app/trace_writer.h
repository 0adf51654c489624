#pragma once
// The bot's trace: JSON lines, one event a line, each with "t" (game seconds), "frame" and "ev",
// then the event's own text fields. Every line is written through to the file at once, so the
// trace is whole however the process ends. Lines are made by nlohmann-json: whatever bytes the
// game hands over, each line is valid JSON (control bytes escaped, bytes that are not UTF-8
// written as U+FFFD).
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace app {

// (name, text) pairs, in the order they are written.
using TraceFields = std::initializer_list<std::pair<std::string_view, std::string_view>>;

class TraceWriter {
public:
    TraceWriter() = default;
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;
    ~TraceWriter();

    // False when the file cannot be opened (logged).
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }

    void write(double time, uint64_t frame, std::string_view event, TraceFields fields);

    // The line write() puts in the file, without its line break.
    static std::string line(double time, uint64_t frame, std::string_view event, TraceFields fields);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace app
