#include "app/trace_writer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/core/log.h"

namespace app {

std::string TraceWriter::line(double time, uint64_t frame, std::string_view event, TraceFields fields) {
    using Json = nlohmann::ordered_json;  // "t", "frame", "ev" first, as a reader scans them
    // A tenth of a millisecond tells frames apart; more digits only make the trace longer.
    Json out = {{"t", std::round(time * 1e4) / 1e4}, {"frame", frame}, {"ev", event}};
    for (const auto& [name, value] : fields) out[std::string(name)] = value;
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool TraceWriter::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        rt::logError("cannot write the trace file '", path, "'");
        return false;
    }
    // Unbuffered: each line reaches the file as it is written.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return true;
}

TraceWriter::~TraceWriter() {
    if (file_) std::fclose(file_);
}

void TraceWriter::write(double time, uint64_t frame, std::string_view event, TraceFields fields) {
    if (!file_) return;
    const std::string text = line(time, frame, event, fields) + '\n';
    std::fwrite(text.data(), 1, text.size(), file_);
}

}  // namespace app
