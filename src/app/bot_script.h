#pragma once
// The headless bot's script: one command a line, "#" starts a comment. Coordinates are fractions
// of the screen with the origin at the top left.
//
//   wait SECONDS | frames N | tap X Y | press X Y | release X Y | drag X0 Y0 X1 Y1 SECONDS
//   tap-object NAME | swipe-object NAME DEGREES LENGTH SECONDS | back | key KEY | hold-key KEY SECONDS
//   host OBJECT METHOD [TEXT]
//   set-pref int|float|string KEY VALUE
//   expect-scene NAME | expect-active NAME | expect-inactive NAME | expect-count NAME N
//   expect-tag-count TAG N | expect-pref KEY VALUE | expect-call METHOD [TEXT]
//   expect-text OBJECT [TEXT] | expect-near OBJECT X Y TOLERANCE
//   repeat N ... end | screenshot FILE.png | dump-objects FILE
//
// A word with spaces is written in double quotes; the last text of a command (tap-object's name,
// host's, set-pref's, expect-pref's, expect-call's and expect-text's text, the files) may also be
// the plain rest of the line. KEY is a name rt::keyFromName knows. Seconds go up to a day, counts
// up to ten million, and the repeats may not unroll into more than ten million commands.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

struct BotCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> words;  // the arguments as written
    std::vector<double> numbers;     // the numeric arguments, in order
    int match = -1;                  // repeat: the index of its end; end: the index of its repeat
};

struct BotScriptError {
    int line = 0;
    std::string message;
};

// The whole script, checked before anything runs.
std::variant<std::vector<BotCommand>, BotScriptError> parseBotScript(std::string_view text);

}  // namespace app
