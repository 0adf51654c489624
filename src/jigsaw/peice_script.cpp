#include "jigsaw/peice_script.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_manager.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/main_menu_control.h"
#include "jigsaw/piece_generator.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/core/move_towards.h"
#include "runtime/physics/physics3d.h"
#include "runtime/core/pointer_events.h"

namespace jigsaw {

using namespace piece_tuning;

PeiceScript::Statics& PeiceScript::statics(rt::App& app) { return app.shared().get<Statics>(); }
PeiceScript::Statics& PeiceScript::statics() { return statics(*rt::App::current()); }

namespace {

void askForVideo() {
    if (auto* ads = ads::AdManager::Instance()) ads->ImaLiVideoReward();
}

void playSelected() {
    if (auto* audio = AudioManager::Instance()) audio->PlayPuzzleSelectedSound();
}

}  // namespace

// Needs totalPieces and the camera's zoom set beforehand: the side length and the corner points
// below are computed from them.
void PeiceScript::Init() {
    Statics& s = statics();
    s.useRotation = MainMenuControl::statics().useRot;
    s.mainCam = PieceGenerator::GetGameCam();
    rt::App& app = *rt::App::current();
    if (s.mainCam) {
        s.botLeft = s.mainCam->screenToWorldPoint({0, 0, 0});
        s.topRight = s.mainCam->screenToWorldPoint(
            {static_cast<float>(app.screen().width()), static_cast<float>(app.screen().height()), 0});
    }
    // With screen corners at x -4 and 4 the loose columns stand at -3 and 3.
    s.lefX = s.botLeft.x * scatterColumn;
    s.rightX = s.topRight.x * scatterColumn;
    s.lastZ = -1;
    s.piecesInPlace = 0;
    s.oneFrame = rt::nextFrame();
    s.selectedPiece = nullptr;
    askForVideo();
    // The board is square, so the root of the count is its side: 9 pieces give 3, and the button
    // is disabled. Such a board has a single piece that is not on the border.
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(std::max(s.totalPieces, 0)))));
    if (auto* menu = MainMenuControl::Instance()) menu->SetEdgesButtonInteractable(side != 3);
}

void PeiceScript::awake() {
    if (!mFilter) mFilter = getComponent<rt::MeshRenderer>();
    // CheckIfInPlace invokes both by these strings, so the names must match there.
    bind("PuzzleDoneEffect", &PeiceScript::PuzzleDoneEffect);
    bind("PuzzleDone", &PeiceScript::PuzzleDone);
}

void PeiceScript::onDestroy() {
    Statics& s = statics(app());
    if (s.selectedPiece == this) s.selectedPiece = nullptr;
    // Pieces normally leave the list before they go; a scene change takes them without asking.
    std::erase(PieceGenerator::statics(app()).pieces, this);
}

void PeiceScript::InitPiece() {
    Statics& s = statics();
    rt::Random& random = app().random();
    // Read before the scatter below moves the piece: this position is the only source of its home.
    const rt::Vec3 at = transform().position();
    defaultPos = {at.x, at.y};
    isInPlace = false;
    counted_ = false;
    if (s.useRotation) {
        // The upper bound is exclusive, so the index is 0 to 3; 0 leaves the piece unturned.
        myRotation = random.range(0, 4);
        transform().setEulerAngles(s.rotations[static_cast<size_t>(myRotation)]);
    } else {
        transform().setEulerAngles(s.rotations[0]);
    }
    s.startXPos = random.range(0, 2) == 1 ? s.rightX : s.lefX;
    const float y = random.range(s.botLeft.y + scatterMargin, s.topRight.y - scatterMargin);
    transform().setPosition({s.startXPos, y, -1});
}

void PeiceScript::InitPieceForContinue(rt::Vec2 home) {
    defaultPos = home;
    isInPlace = false;
    counted_ = false;
    // The saved turn is the piece's quarter turn: the next tap turns on from there.
    const int turns = static_cast<int>(statics().rotations.size());
    // Rounds to the nearest quarter, then wraps into 0 to 3, negatives included: 270 gives 3, and
    // -90 gives -1, which also becomes 3.
    const int quarters = static_cast<int>(std::lround(transform().eulerAngles().z / 90.0f));
    myRotation = (quarters % turns + turns) % turns;
    const rt::Vec3 at = transform().position();
    // A piece that lies home is counted right here and not through CheckIfInPlace, so restoring a
    // board plays no sound and no bounce.
    if (isUnturned() && glm::distance(rt::Vec2(at.x, at.y), home) < snapDistance) {
        transform().setPosition({home, 0});
        setTouchable(false);
        ++statics().piecesInPlace;
        counted_ = true;
        isInPlace = true;
    }
}

// The piece may be hidden by the border-only view, so it is activated before its sequence starts.
// Setting isInPlace at once keeps pickHintPiece from choosing it again during the flight;
// piecesInPlace rises only on landing.
void PeiceScript::UseHint() {
    gameObject().setActive(true);
    isInPlace = true;
    startSequence(MoveInPlaceHint(), "MoveInPlaceHint");
}

rt::Vec3 PeiceScript::fingerPoint(const rt::PointerEvent& event) const {
    const rt::Camera* camera = statics(app()).mainCam;
    if (!camera) return transform().position();
    return camera->screenToWorldPoint({event.position, 0});
}

// The absolute value is needed because a quaternion and its negation are the same turn. The limit
// allows about half a degree, while a quarter turn has |w| near 0.707.
bool PeiceScript::isUnturned() const {
    // Within float tolerance of no turn at all (|w| of a unit quaternion is cos(angle / 2)).
    return std::abs(transform().rotation().w) > 0.99999f;
}

void PeiceScript::setTouchable(bool on) {
    if (auto* collider = getComponent<rt::BoxCollider>()) collider->setEnabled(on);
}

void PeiceScript::setLifted(bool lifted) { gameObject().setLayer(lifted ? layers::liftedPiece : layers::restingPiece); }

void PeiceScript::onPointerDown(const rt::PointerEvent& event) {
    Statics& s = statics(app());
    setLifted(true);
    if (++s.clicks > clicksPerVideoQuery) {
        s.clicks = 0;
        if (!ads::AdManager::statics(app()).isVideoAvailable) askForVideo();
    }
    s.wasDrag = false;
    offset = transform().position() - fingerPoint(event);
    s.lastZ -= pressDepthStep;
    rt::Vec3 at = transform().position();
    at.z = s.lastZ;
    transform().setPosition(at);
    s.selectedPiece = this;
    playSelected();
}

void PeiceScript::onDrag(const rt::PointerEvent& event) {
    Statics& s = statics(app());
    s.wasDrag = true;
    rt::Vec3 at = fingerPoint(event) + offset;
    at.z = s.lastZ;
    transform().setPosition(at);
    // A dragged piece is no longer a tap candidate.
    s.selectedPiece = nullptr;
}

void PeiceScript::onEndDrag(const rt::PointerEvent&) { CheckIfInPlace(); }

void PeiceScript::onPointerUp(const rt::PointerEvent&) {
    Statics& s = statics(app());
    // Let go: it lies still, unless a snap or a hint flight moves it on (they set it down).
    if (!snapping_ && !hintFlying_) setLifted(false);
    if (s.wasDrag) return;
    if (s.selectedPiece != this) {
        s.selectedPiece = this;
        return;
    }
    if (s.useRotation) {
        myRotation = (myRotation + 1) % static_cast<int>(s.rotations.size());
        transform().setEulerAngles(s.rotations[static_cast<size_t>(myRotation)]);
    }
    playSelected();
    CheckIfInPlace();
}

void PeiceScript::CheckIfInPlace() {
    const rt::Vec3 at = transform().position();
    if (!isUnturned() || glm::distance(rt::Vec2(at.x, at.y), defaultPos) >= snapDistance) return;
    stopSequence("MoveInPlace");  // one snap a piece: a second check starts it over
    setLifted(true);
    startSequence(MoveInPlace(), "MoveInPlace");
    setTouchable(false);
    isInPlace = true;
    // A hinted piece that the finger still held checks in twice; it counts once.
    if (counted_) return;
    counted_ = true;
    Statics& s = statics(app());
    ++s.piecesInPlace;
    AudioManager* audio = AudioManager::Instance();
    if (s.piecesInPlace != s.totalPieces) {
        if (audio) audio->PlayPuzzleInPlaceSound();
        return;
    }
    if (audio) audio->PlayPuzzleDonneSound();
    invoke("PuzzleDoneEffect", puzzleDoneEffectDelay);
    invoke("PuzzleDone", puzzleDoneDelay);
}

rt::Sequence PeiceScript::MoveInPlace() {
    Statics& s = statics(app());
    const rt::Vec3 home{defaultPos, 0};
    const rt::Vec3 one{1, 1, 1};
    snapping_ = true;
    s.timer = 0;
    while (s.timer < s.animLenght) {
        const float dt = static_cast<float>(app().clock().deltaTime());
        s.timer += dt;
        // The step is one unit a frame, not scaled by time. Most of the way is depth: from z -1.05
        // the piece needs two frames.
        transform().setPosition(rt::moveTowards(transform().position(), home, 1.0f));
        // At 2 units a second, 0.1 seconds of growth reaches about 1.2, short of upScale, and the
        // second 0.1 brings it back to about 1. endSnap removes what frame timing leaves over.
        const rt::Vec3 goal = s.timer < snapBounceTurn ? s.upScale : one;
        transform().setLocalScale(rt::moveTowards(transform().localScale(), goal, snapScaleSpeed * dt));
        co_await s.oneFrame;
    }
    endSnap();
}

void PeiceScript::endSnap() {
    snapping_ = false;
    setLifted(false);
    transform().setPosition({defaultPos, 0});
    transform().setLocalScale(rt::Vec3(1));
}

rt::Sequence PeiceScript::MoveInPlaceHint() {
    Statics& s = statics(app());
    // A hinted piece is already counted as in place: the finger has no business with it.
    setTouchable(false);
    transform().setLocalScale(rt::Vec3(hintScale));
    rt::Vec3 at = transform().position();
    at.z = s.lastZ;
    transform().setPosition(at);
    const rt::Vec3 target{defaultPos, s.lastZ};
    hintFlying_ = true;
    setLifted(true);
    const float speed = glm::distance(at, target);
    rt::Vec3 turn = transform().eulerAngles();
    const float turnSpeed = turn.z;
    while (transform().position() != target) {
        const float dt = static_cast<float>(app().clock().deltaTime());
        transform().setPosition(rt::moveTowards(transform().position(), target, speed * dt));
        transform().setLocalScale(rt::moveTowards(transform().localScale(), rt::Vec3(1), hintShrinkSpeed * dt));
        turn = rt::moveTowards(turn, rt::Vec3(0), turnSpeed * dt);
        transform().setEulerAngles(turn);
        co_await s.oneFrame;
    }
    landHint();
}

void PeiceScript::landHint() {
    hintFlying_ = false;
    setLifted(false);
    transform().setPosition({defaultPos, 0});
    transform().setLocalScale(rt::Vec3(1));
    // The turn and the flight both take a second; rounding may leave the turn a hair short.
    transform().setEulerAngles(rt::Vec3(0));
    myRotation = 0;
    CheckIfInPlace();
}

void PeiceScript::onEnable() {
    // Hiding the piece (the border-only view) stopped its hint flight or its snap halfway. A
    // flight's piece was marked in place already, so left mid-air it could never be counted: it
    // lands now. A snap's piece would keep the size of its bounce.
    if (hintFlying_) landHint();
    else if (snapping_) endSnap();
}

void PeiceScript::onDisable() {
    // Hidden while the finger held it: no let-go reaches it, so it is set down here.
    if (!snapping_ && !hintFlying_) setLifted(false);
}

void PeiceScript::PuzzleDoneEffect() {
    if (auto* menu = MainMenuControl::Instance()) menu->ShowPuzzleDoneEffect();
}

void PeiceScript::PuzzleDone() {
    if (auto* menu = MainMenuControl::Instance()) menu->ShowPuzzleDoneMenu();
}

}  // namespace jigsaw
