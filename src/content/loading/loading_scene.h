#pragma once
// The loading scene, the first of the build, and the main scene that it opens.
namespace rt {
class App;
}

namespace content {

inline constexpr int loadingBuildIndex = 0;
inline constexpr int mainSceneBuildIndex = 1;

void registerLoadingScene(rt::App& app);

}  // namespace content
