#include "app/trace_writer.h"

#include <cinttypes>

#include "runtime/core/log.h"

namespace app {

std::string jsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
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

void TraceWriter::write(double time, uint64_t frame, std::string_view event,
                        const std::vector<std::pair<std::string_view, std::string>>& fields) {
    if (!file_) return;
    char head[96];
    std::snprintf(head, sizeof head, "{\"t\":%.4f,\"frame\":%" PRIu64 ",\"ev\":", time, frame);
    std::string line = head;
    line += jsonQuoted(event);
    for (const auto& [name, value] : fields) {
        line += ',';
        line += jsonQuoted(name);
        line += ':';
        line += value;
    }
    line += "}\n";
    std::fwrite(line.data(), 1, line.size(), file_);
}

}  // namespace app
