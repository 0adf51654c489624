#pragma once
// Every mini-game scene, registered under its name and build index with its own builder.
namespace rt {
class App;
}

namespace content {

void registerMiniGameScenes(rt::App& app);

}  // namespace content
