#pragma once
// The bot's trace: JSON lines, one event a line, each with "t" (game seconds), "frame" and "ev".
// Every line is written through to the file at once, so the trace is whole however the process
// ends.
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

std::string jsonQuoted(std::string_view text);

class TraceWriter {
public:
    // False when the file cannot be opened (logged).
    bool open(const std::string& path);
    ~TraceWriter();
    bool isOpen() const { return file_ != nullptr; }

    // Fields are (name, value already in JSON form).
    void write(double time, uint64_t frame, std::string_view event,
               const std::vector<std::pair<std::string_view, std::string>>& fields);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace app
