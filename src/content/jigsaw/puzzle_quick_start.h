#pragma once
// How the jigsaw scene begins: straight into a puzzle of the picture and size chosen on the
// command line (JigsawLaunch), continuing the picture's saved board when it is of that size. The
// first puzzle of a visit opens with the picture whole, which then bursts into flying pieces.
#include "runtime/core/component.h"
#include "runtime/render/material.h"
#include "runtime/core/object_id.h"

namespace rt {
class App;
}

namespace jigsaw {
class PieceGenerator;
}

namespace content {

struct JigsawLaunch {
    int picture = 0;
    int size = 4;  // pieces along a side
    bool rotation = false;
};
JigsawLaunch& jigsawLaunch(rt::App& app);

namespace quick_start_tuning {
constexpr double splashHold = 0.9;   // seconds the whole picture shows before it bursts
constexpr double splashLife = 3.0;   // seconds until the flown pieces are gone
constexpr float splashDepth = -50;   // world z: in front of every piece
}  // namespace quick_start_tuning

class PuzzleQuickStart : public rt::Component {
public:
    jigsaw::PieceGenerator* generator = nullptr;
    rt::MaterialPtr splashMaterial;
    rt::ObjectId splashParent;

    // A new puzzle of the chosen picture, or its saved board.
    void Begin();

protected:
    void awake() override;
    void start() override;

private:
    // Whether the picture's saved board is the one to open: only one of the size asked for.
    bool continues(const JigsawLaunch& launch);
    void showSplash();
    void StartSplashFlight();
};

}  // namespace content
