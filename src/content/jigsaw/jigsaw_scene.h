#pragma once
// The jigsaw scene "MainSceneJigsaw": the game camera with the piece generator, the twelve side
// meshes, the piece and splash-piece templates ("Piece", "SplashPiece"), the table, the placement
// guide, the picture set, the sounds, the game view's controls and the scene's entry.
namespace rt {
class App;
}

namespace content {

inline constexpr int jigsawBuildIndex = 16;
inline constexpr const char* jigsawSceneName = "MainSceneJigsaw";

void registerJigsawScene(rt::App& app);

}  // namespace content
