#pragma once
// The desktop's analytics: each event the game reports ("callFlurry_single", "callFlurry") is one
// JSON line appended to analytics.jsonl in the data folder,
//
//   {"t":1718000000,"event":"NoOfAdsEVER","param":"3"}
//
// with "param" null for an event without one. The file stays under maxBytes: a line that would
// pass it first moves the file to analytics.1.jsonl (replacing the older one) and starts afresh.
// Lines are made by nlohmann-json, so every line is valid JSON whatever the game sends (control
// bytes escaped, bytes that are not UTF-8 written as U+FFFD). Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

namespace analytics {
inline constexpr std::string_view fileName = "analytics.jsonl";
inline constexpr std::string_view olderFileName = "analytics.1.jsonl";
constexpr uintmax_t maxBytes = 1024 * 1024;  // bytes of analytics.jsonl
}  // namespace analytics

class AnalyticsLog {
public:
    // Unix seconds now.
    using WallClock = std::function<int64_t()>;

    // The folder is made on the first event; the clock defaults to the system's.
    explicit AnalyticsLog(std::string dataFolder, WallClock clock = {}, uintmax_t maxBytes = analytics::maxBytes);

    // One event, with or without its parameter. False (logged) when the line could not be written.
    bool event(std::string_view name, std::optional<std::string_view> param = std::nullopt);
    // "callFlurry": "name***value" is the event name with one parameter; text without "***" is
    // an event of that name with an empty parameter.
    bool eventWithParam(std::string_view nameAndValue);

    std::string path() const;
    std::string olderPath() const;

    // The JSON line (without its newline) for an event at time t.
    static std::string line(int64_t t, std::string_view name, std::optional<std::string_view> param);

private:
    std::string folder_;
    WallClock clock_;
    uintmax_t maxBytes_;
};

}  // namespace host
