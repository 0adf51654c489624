#pragma once
// Cuts the chosen picture into an n×n jigsaw. For every inner edge it decides which of the two
// interlocking outlines each side gets, builds each piece's mesh from the scene's twelve side
// meshes (merged, the picture mapped so that an assembled board shows it seamlessly), names the
// piece by its four side letters (left, right, top, bottom) and tags border pieces "Edge", and
// hands the piece to its PeiceScript to be scattered. It also saves an unfinished board to the
// prefs store and rebuilds it, shows only the border pieces on request, flies a piece home as a
// hint, and builds the decorative 10×10 pieces of the scene's splash.
//
// It lives on the game-view camera of the jigsaw scene. Board geometry: one world unit per cell,
// the board centred on the origin; cell (x, y) counts columns from the left and rows from the
// bottom, its home is (startPosX + x, startPosY + y).
//
// Object fields are scene content, filled by the scene's builder before the tree wakes. The
// twelve side meshes are objects carrying a MeshRenderer (kept inactive, so they never draw) whose
// world placement is part of the outline.
#include <array>
#include <string>
#include <vector>

#include "jigsaw/side_letters.h"
#include "runtime/core/component.h"
#include "runtime/render/material.h"
#include "runtime/render/mesh.h"
#include "runtime/core/object_id.h"
#include "runtime/render/sprite.h"

namespace rt {
class App;
class Camera;
class SpriteRenderer;
}  // namespace rt

namespace jigsaw {

class PeiceScript;

namespace jigsaw_tags {
inline constexpr const char* edge = "Edge";
inline constexpr const char* untagged = "Untagged";
}  // namespace jigsaw_tags

namespace jigsaw_keys {
inline constexpr const char* lastDificult = "lastDificult";  // + picture index: the saved layout
}

namespace generator_tuning {
constexpr float guideScale = 0.09765f;    // per piece along a side: a 10.24-unit picture covers the board
constexpr float guideDepth = 5;           // world z of the placement guide
constexpr float pieceStartDepth = 1;      // world z a piece is made at
constexpr float zoomPerPiece = 0.4f;      // the camera's half height per piece, before the margin
constexpr float zoomMargin = 0.4f;        // of that again, around the board
constexpr float narrowAspectMin = 1.25f;  // near-4:3 screens get a narrower frame
constexpr float narrowAspectMax = 1.4f;
constexpr int splashSize = 10;            // pieces along a side of the splash
constexpr int hintDraws = 3;              // random picks before the hint scans the list
}  // namespace generator_tuning

class PieceGenerator : public rt::Component {
public:
    // Class-wide fields; they live as long as the App, not the generator.
    struct Statics {
        rt::SpriteRef tex;                  // the current picture
        std::vector<PeiceScript*> pieces;   // the current puzzle's pieces, in creation order
        rt::ObjectId gameCam;               // the game-view camera's object
        char left = side_letter::border, right = side_letter::border;
        char top = side_letter::border, bot = side_letter::border;
        std::string pieceTag = jigsaw_tags::untagged;
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();

    // --- scene fields ---
    rt::ObjectId frame;
    rt::MaterialPtr sourceMat;
    rt::SpriteRenderer* bgRend = nullptr;
    rt::ObjectId topI, topR, topU, rightI, rightR, rightU, botI, botR, botU, leftI, leftR, leftU;
    std::string piecePrefab;
    std::string splashPiecePrefab;
    rt::ObjectId splashParent;

    // --- working fields ---
    int cols = 0, rows = 0;
    ConnectorGrid topConnector, rightConnector;
    rt::ObjectId topMesh, rightMesh, botMesh, leftMesh;
    float startPosX = 0, startPosY = 0;
    float uvOffset = 0;

    // A new size×size board of `picture`, or (isContinue) the saved board of the current picture,
    // whose record count decides the size. A saved board that does not parse is dropped with a
    // warning and a new size×size board starts instead.
    void GeneratePuzzle(int size, rt::SpriteRef picture, bool isContinue);
    // Writes the current board under "lastDificult" + the selected picture, flushes the store,
    // then destroys the pieces.
    static void SavePices();
    void DestroyAllPieces() { DestroyAllPiecesStatic(); }
    static void DestroyAllPiecesStatic();
    static void ShowOnlyEdges();
    static void ShowAllPieces();
    // Spends a hint and flies one loose piece home; with no hints left offers the video for more.
    void UseHint();
    void GenerateSplash();
    static rt::Camera* GetGameCam();

protected:
    void awake() override;
    void update() override;

private:
    void prepareBoard(int n, bool isNewBoard);
    void generateNewBoard(int n);
    bool restoreBoard(int fallbackSize);
    // The four chosen meshes, merged into the piece's mesh with the picture of cell (x, y).
    void CombineMeshes(rt::GameObject& target, int x, int y);
    void chooseMeshes(const PieceSides& sides);
    rt::GameObject* makePiece(const std::string& prefab, rt::Vec3 at, rt::Transform* parent);
    PeiceScript* pickHintPiece();

    std::array<rt::CombineInstance, 4> combine_{};
};

}  // namespace jigsaw
