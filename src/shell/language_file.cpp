#include "shell/language_file.h"

#include <optional>
#include <set>

#include "runtime/core/log.h"

namespace shell {
namespace {

constexpr std::string_view msgidPrefix = "msgid \"";    // 7 characters
constexpr std::string_view msgstrPrefix = "msgstr \"";  // 8 characters
constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

// Calls `take(line, number)` for each line, split as a text reader splits them: at "\n", "\r\n"
// or "\r", with no empty line after a final line break. Stops when `take` returns false; returns
// whether every line was taken.
template <typename Take> bool forEachLine(std::string_view text, Take take) {
    size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
        const size_t end = text.find_first_of("\r\n", pos);
        const std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (!take(line, ++number)) return false;
        if (end == std::string_view::npos) break;
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return true;
}

}  // namespace

bool readLanguageFile(std::string_view text, LanguageTable& table, std::string_view filename) {
    if (text.starts_with(utf8Bom)) text.remove_prefix(utf8Bom.size());
    std::string key;              // set by each msgid line and kept
    bool keyPending = false;      // a msgid whose entry has not been stored yet
    std::optional<std::string> entryText;
    std::set<std::string, std::less<>> seen;

    const auto stop = [&](int number, std::string_view why) {
        rt::logWarning("language '", filename, "' line ", number, ": ", why, "; loading stopped there");
        return false;
    };
    return forEachLine(text, [&](std::string_view line, int number) {
        if (line.starts_with(msgidPrefix)) {
            if (line.size() < msgidPrefix.size() + 1) return stop(number, "msgid line without its closing quote");
            key = std::string(line.substr(msgidPrefix.size(), line.size() - msgidPrefix.size() - 1));
            if (!seen.insert(key).second) return stop(number, "msgid \"" + key + "\" repeated");
            keyPending = true;
            return true;
        }
        if (number == 1) return stop(number, "the first line must be a msgid line");
        if (line.starts_with(msgstrPrefix)) {
            if (line.size() < msgstrPrefix.size() + 1) return stop(number, "msgstr line without its closing quote");
            entryText = std::string(line.substr(msgstrPrefix.size(), line.size() - msgstrPrefix.size() - 1));
            return true;
        }
        if (entryText && keyPending) {
            table[key] = std::move(*entryText);
            entryText.reset();
            keyPending = false;
        } else if (entryText) {
            entryText->append("\n").append(line);
            table[key] = *entryText;
        } else {
            table[key] = std::string(line);
            entryText = std::string(line);
        }
        return true;
    });
}

}  // namespace shell
