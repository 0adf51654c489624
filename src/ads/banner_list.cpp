/*
 * Picks the package id out of a downloaded banner list, checks its form before it may enter a
 * store address, and makes network text fit for a log line.
 */
#include "ads/banner_list.h"

#include <cctype>

namespace ads {
namespace {
constexpr size_t maxPackageIdLength = 255;
}  // namespace

// "a=b=c" and "a=b" both give "b"; "a=" gives an empty text, not nothing, and is left for
// isValidPackageId to reject.
std::optional<std::string> bannerListPackage(std::string_view list) {
    const size_t first = list.find('=');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = list.find('=', first + 1);
    return std::string(list.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

bool isValidPackageId(std::string_view id) {
    if (id.empty() || id.size() > maxPackageIdLength) return false;
    bool segmentStart = true;
    for (char c : id) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '.') {
            if (segmentStart) return false;  // empty segment: leading, trailing or doubled dot
            segmentStart = true;
            continue;
        }
        const bool letter = u < 128 && std::isalpha(u);
        const bool digit = u < 128 && std::isdigit(u);
        if (segmentStart ? !letter : !(letter || digit || c == '_')) return false;
        segmentStart = false;
    }
    // Still true after a trailing dot: "com.x" passes, "com." fails.
    return !segmentStart;
}

std::string printable(std::string_view text) {
    constexpr size_t shown = 80;
    std::string out;
    for (char c : text.substr(0, shown)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    if (text.size() > shown) out += "...";
    return out;
}

}  // namespace ads
