#pragma once
// Every scene and template of the game, registered with the App by name (and build index).
namespace rt {
class App;
}

namespace content {

void registerContent(rt::App& app);

}  // namespace content
