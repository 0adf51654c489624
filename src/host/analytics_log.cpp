#include "host/analytics_log.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "runtime/core/log.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view paramSeparator = "***";
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
size_t utf8Length(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    uint32_t cp = 0;
    if (c >= 0xc2 && c <= 0xdf) n = 2, cp = c & 0x1f;
    else if (c >= 0xe0 && c <= 0xef) n = 3, cp = c & 0x0f;
    else if (c >= 0xf0 && c <= 0xf4) n = 4, cp = c & 0x07;
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3f);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not text.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10ffff)) || (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    return n;
}

void appendJsonString(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7f) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const size_t n = utf8Length(s, i)) {
            out.append(s.substr(i, n));
            i += n - 1;
        } else {
            out += replacementCharacter;
        }
    }
    out += '"';
}

int64_t systemUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::string dataFolder, WallClock clock, uintmax_t maxBytes)
    : folder_(std::move(dataFolder)), clock_(clock ? std::move(clock) : WallClock(systemUnixSeconds)), maxBytes_(maxBytes) {}

std::string AnalyticsLog::path() const { return (fs::path(folder_) / analytics::fileName).string(); }
std::string AnalyticsLog::olderPath() const { return (fs::path(folder_) / analytics::olderFileName).string(); }

std::string AnalyticsLog::line(int64_t t, std::string_view name, std::optional<std::string_view> param) {
    std::string out = "{\"t\": " + std::to_string(t) + ", \"event\": ";
    appendJsonString(out, name);
    out += ", \"param\": ";
    if (param) appendJsonString(out, *param);
    else out += "null";
    out += '}';
    return out;
}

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
    if (!ec && size > 0 && size + text.size() > maxBytes_) {
        fs::rename(file, olderPath(), ec);
        if (ec) {
            // Better to lose the older events than to let the file grow without end.
            rt::logWarning("analytics: cannot move ", file.string(), " aside (", ec.message(), "); starting it afresh");
            fs::remove(file, ec);
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (out) out << text;
    if (!out) {
        rt::logError("analytics: cannot write to ", file.string());
        return false;
    }
    return true;
}

}  // namespace host
