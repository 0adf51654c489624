#pragma once
// The bot's view of a scene as data, for a developer writing a script: a JSON list of every live
// named object, depth first in the scene's order, each as
//   {"path": "Canvas/Play/Label", "active": true, "screen": {"x": 0.5, "y": 0.86}, "text": "PLAY"}
// path: the names from the root joined by "/"; active: active in the hierarchy; screen: where it
// shows, as fractions of the screen with the origin at the top left (Harness::screenPointOf), null
// when it is inactive or no camera sees it; text: what it shows itself (object_text.h), or null.
#include <string>

namespace app {

class Harness;

std::string objectDump(Harness& harness);
// Writes objectDump to `path` (relative to the working folder); false, and logged, when it cannot.
bool writeObjectDump(Harness& harness, const std::string& path);

}  // namespace app
