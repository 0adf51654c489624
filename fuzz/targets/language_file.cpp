#include "shell/language_file.h"

#include "fuzz/fuzz_targets.h"

namespace fuzz {

std::string languageFile(std::span<const uint8_t> input) {
    const std::string_view text = asText(input);
    shell::LanguageTable table, again;
    const bool whole = shell::readLanguageFile(text, table, "fuzz");
    // The reader keeps no state between files: the same bytes give the same table.
    if (shell::readLanguageFile(text, again, "fuzz") != whole || again != table) return "a second read differs";
    for (const auto& [key, value] : table)
        if (key.size() > text.size() || value.size() > text.size()) return "an entry longer than the file";
    return {};
}

}  // namespace fuzz
