#pragma once
// One jigsaw piece's behaviour: scattered at the start of a puzzle, dragged with one finger,
// turned by a tap (when the puzzle uses rotation), snapped into its home cell with a short bounce
// when dropped unturned less than 0.2 from it, and, as the last piece in, the one that announces
// the finished puzzle. The class-wide part holds what the pieces of the current puzzle share and
// is reset by Init() at the start of every new or restored puzzle.
//
// Depth: the game camera looks along +z, so a smaller z is nearer. Pieces in place lie at z 0,
// loose pieces of a new puzzle at -1 (restored loose ones at 1), and every press brings the
// pressed piece in front of all others.
#include <array>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/sequence.h"

namespace rt {
class App;
class BoxCollider;
class Camera;
class MeshRenderer;
}  // namespace rt

namespace jigsaw {

namespace piece_tuning {
constexpr float snapDistance = 0.2f;    // world units from home that still snap in
constexpr float pressDepthStep = 0.001f;  // world units each press moves a piece forward
constexpr int clicksPerVideoQuery = 10;   // presses between rewarded-video availability asks
constexpr float scatterColumn = 0.75f;    // of the half-width: where the loose columns stand
constexpr float scatterMargin = 1;        // world units kept free at the top and bottom
constexpr double puzzleDoneEffectDelay = 1.0;  // seconds
constexpr double puzzleDoneDelay = 2.0;        // seconds
constexpr float hintScale = 1.5f;
constexpr float hintShrinkSpeed = 1.25f;  // scale units per second
constexpr float snapScaleSpeed = 2;       // scale units per second
constexpr double snapBounceTurn = 0.1;    // seconds: grow before, shrink after
}  // namespace piece_tuning

// The game camera keeps its picture of the board and draws only the pieces on the lifted layer
// anew each frame: a piece goes there while it moves (held, flying home, snapping in) and back
// to the resting layer once it lies still.
namespace layers {
constexpr int restingPiece = 0;  // every object's layer unless set
constexpr int liftedPiece = 8;
}  // namespace layers

class PeiceScript : public rt::Component {
public:
    // Class-wide fields; they live as long as the App, not the piece.
    struct Statics {
        PeiceScript* selectedPiece = nullptr;  // pressed last and not dragged since
        rt::Camera* mainCam = nullptr;
        int piecesInPlace = 0;
        int totalPieces = 0;
        std::array<rt::Vec3, 4> rotations{rt::Vec3(0, 0, 0), rt::Vec3(0, 0, 90), rt::Vec3(0, 0, 180), rt::Vec3(0, 0, 270)};
        rt::Vec3 botLeft{0}, topRight{0};  // world points of the screen's corners
        bool useRotation = false;
        float lastZ = -1;
        float lefX = 0, rightX = 0, startXPos = 0;
        bool wasDrag = false;
        int clicks = 0;  // counts on across puzzles
        float animLenght = 0.2f;  // seconds of the snap
        float timer = 0;          // the snap's elapsed time, one for all pieces
        rt::Vec3 upScale{1.25f, 1.25f, 1.25f};
        rt::FrameWait oneFrame = rt::nextFrame();
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();

    // The per-puzzle reset; after the game camera has its zoom, before the pieces are made.
    static void Init();

    rt::MeshRenderer* mFilter = nullptr;  // the template's mesh, which the generator fills
    rt::Vec2 defaultPos{0, 0};
    bool isInPlace = false;
    int myRotation = 0;
    rt::Vec3 offset{0};

    // A new puzzle's piece, standing at its home: records it and scatters the piece.
    void InitPiece();
    // A restored piece, standing at its saved place and turn: takes its turn index from that turn
    // (the nearest quarter) and counts itself in when it lies home.
    void InitPieceForContinue(rt::Vec2 home);
    // Marks the piece in place and flies it home.
    void UseHint();
    rt::Sequence MoveInPlaceHint();
    void CheckIfInPlace();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onPointerDown(const rt::PointerEvent& event) override;
    void onDrag(const rt::PointerEvent& event) override;
    void onEndDrag(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;

private:
    rt::Sequence MoveInPlace();
    // The end of the snap: exactly home, at its own size.
    void endSnap();
    // The end of the hint flight: home, unturned, snapped in and counted.
    void landHint();
    rt::Vec3 fingerPoint(const rt::PointerEvent& event) const;
    bool isUnturned() const;
    void setTouchable(bool on);
    // Onto the lifted layer or back to the resting one.
    void setLifted(bool lifted);
    void PuzzleDoneEffect();
    void PuzzleDone();

    bool counted_ = false;  // already counted among the pieces in place
    bool hintFlying_ = false;  // a hint flight has begun and not landed
    bool snapping_ = false;    // a snap has begun and not ended
};

}  // namespace jigsaw
