#pragma once
// The language files' reader, in the style of a gettext PO file:
//
//   msgid "PLAY"
//   msgstr "Play"
//   <blank line>
//
// An entry is stored when the line after its msgstr line is read (normally the blank line);
// further plain lines replace and then extend that entry's text, one line each, which is how a
// text of several lines is written:
//
//   msgid "HELP"
//   msgstr ""
//   <blank line>
//   First line
//   Second line
//
// A file whose first line is not a msgid line, that repeats a msgid, or that has a msgid or
// msgstr line too short to hold its quotes, stops at that line (logged). A UTF-8 byte-order mark
// at the start is skipped; lines end at "\n", "\r\n" or "\r".
#include <map>
#include <string>
#include <string_view>

namespace shell {

// Key text to translated text.
using LanguageTable = std::map<std::string, std::string, std::less<>>;

// Adds the entries of `text` to `table`; false when it stopped at a bad line (logged with
// `filename`), with the entries before it in the table.
bool readLanguageFile(std::string_view text, LanguageTable& table, std::string_view filename);

}  // namespace shell
