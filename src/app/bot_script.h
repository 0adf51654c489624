#pragma once
// The headless bot's script: one command a line, "#" starts a comment. Coordinates are fractions
// of the screen with the origin at the top left.
//
//   wait SECONDS | frames N | tap X Y | press X Y | release X Y | drag X0 Y0 X1 Y1 SECONDS
//   tap-object NAME | swipe-object NAME DEGREES LENGTH SECONDS | key KEY | back
//   host OBJECT METHOD [TEXT] | set-pref int|float|string KEY VALUE
//   expect-scene NAME | expect-active NAME | expect-inactive NAME | expect-count NAME N
//   expect-tag-count TAG N | expect-pref KEY VALUE | expect-call METHOD [TEXT]
//   expect-text NAME [TEXT] | screenshot FILE.png
//
// swipe-object drags from the object's point on screen toward DEGREES (0 right, 90 up), LENGTH a
// fraction of the screen's height; key presses and releases a key (a name of runtime/core/keys.h:
// "Space", "R"); expect-text reads the object's UI or world text (no TEXT: empty).
//
// A word with spaces is written in double quotes; the last text of host, set-pref, expect-pref
// and expect-call may also be the plain rest of the line.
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
};

struct BotScriptError {
    int line = 0;
    std::string message;
};

// The whole script, checked before anything runs.
std::variant<std::vector<BotCommand>, BotScriptError> parseBotScript(std::string_view text);

}  // namespace app
