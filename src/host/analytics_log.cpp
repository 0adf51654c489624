/*
 * Appends each reported event as one JSON line to a log in the data folder. An event is turned
 * into text first, then measured against the size limit, and only then does the current file get
 * moved aside if the line would not fit. Failures are logged and returned as false, so a caller
 * can carry on without analytics.
 */
#include "host/analytics_log.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <nlohmann/json.hpp>

#include "runtime/core/log.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view paramSeparator = "***";

int64_t systemUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

// An empty clock is replaced here, so event() can call clock_ without checking it.
AnalyticsLog::AnalyticsLog(std::string dataFolder, WallClock clock, uintmax_t maxBytes)
    : folder_(std::move(dataFolder)), clock_(clock ? std::move(clock) : WallClock(systemUnixSeconds)), maxBytes_(maxBytes) {}

std::string AnalyticsLog::path() const { return (fs::path(folder_) / analytics::fileName).string(); }
std::string AnalyticsLog::olderPath() const { return (fs::path(folder_) / analytics::olderFileName).string(); }

std::string AnalyticsLog::line(int64_t t, std::string_view name, std::optional<std::string_view> param) {
    using Json = nlohmann::ordered_json;  // the fields in the order the header shows them
    // A missing parameter becomes null while an empty one becomes "", so the two stay distinct in
    // the log.
    const Json out = {{"t", t}, {"event", name}, {"param", param ? Json(*param) : Json(nullptr)}};
    // Indent -1 keeps the object on one line, as the format needs. Without the replace handler,
    // dump() would throw on bytes that are not UTF-8.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Splits at the first separator only: "a***b***c" is event "a" with parameter "b***c".
bool AnalyticsLog::eventWithParam(std::string_view nameAndValue) {
    const size_t at = nameAndValue.find(paramSeparator);
    if (at == std::string_view::npos) return event(nameAndValue, std::string_view());
    return event(nameAndValue.substr(0, at), nameAndValue.substr(at + paramSeparator.size()));
}

bool AnalyticsLog::event(std::string_view name, std::optional<std::string_view> param) {
    if (folder_.empty()) {
        rt::logWarning("analytics: no data folder; event '", name, "' is not kept");
        return false;
    }
    const std::string text = line(clock_(), name, param) + '\n';
    // Checked before the file is touched, so a line that could never fit does not push the current
    // log aside.
    if (text.size() > maxBytes_) {
        rt::logWarning("analytics: event '", name.substr(0, 40), "...' is ", text.size(), " bytes, too long to keep");
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        rt::logError("analytics: cannot make ", folder_, ": ", ec.message());
        return false;
    }
    const fs::path file = path();
    const uintmax_t size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    // A line that lands exactly on the limit still fits. The ec test matters because file_size
    // returns a huge value on failure, which would otherwise look like a full file.
    if (!ec && size > 0 && size + text.size() > maxBytes_) {
        fs::rename(file, olderPath(), ec);
        if (ec) {
            // Better to lose the older events than to let the file grow without end.
            rt::logWarning("analytics: cannot move ", file.string(), " aside (", ec.message(), "); starting it afresh");
            fs::remove(file, ec);
        }
    }
    // Binary mode keeps '\n' a single byte on every platform, so the file grows by exactly the
    // text.size() counted above.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (out) out << text;
    if (!out) {
        rt::logError("analytics: cannot write to ", file.string());
        return false;
    }
    return true;
}

}  // namespace host
