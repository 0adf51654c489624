/*
 * Cuts a picture into a square board of pieces, each merged from four side meshes and given its
 * own part of the picture. GeneratePuzzle either restores the saved board or deals a new one, and
 * both paths run prepareBoard once and then chooseMeshes, makePiece and CombineMeshes for each
 * piece. chooseMeshes leaves its choice in shared letters and mesh ids that the following steps
 * read, so it has to come first. The shared piece list serves saving, hints and the edge view; its
 * order, row by row from y 0, is also the saved order from which a restored piece gets its home.
 */
#include "jigsaw/piece_generator.h"

#include <cmath>

#include "ads/ad_manager.h"
#include "jigsaw/main_menu_control.h"
#include "jigsaw/peice_script.h"
#include "jigsaw/saved_layout.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/core/log.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite_renderer.h"

namespace jigsaw {

using namespace generator_tuning;

PieceGenerator::Statics& PieceGenerator::statics(rt::App& app) { return app.shared().get<Statics>(); }
PieceGenerator::Statics& PieceGenerator::statics() { return statics(*rt::App::current()); }

namespace {

// One layout is kept per picture number, so saving a puzzle replaces the earlier one of the same
// picture.
std::string layoutKey(int picture) { return std::string(jigsaw_keys::lastDificult) + std::to_string(picture); }

rt::ObjectId sideMesh(char letter, rt::ObjectId knob, rt::ObjectId socket, rt::ObjectId border) {
    if (letter == side_letter::knob) return knob;
    if (letter == side_letter::socket) return socket;
    return border;
}

}  // namespace

void PieceGenerator::awake() {
    bind("UseHint", &PieceGenerator::UseHint);
    bind("GenerateSplash", &PieceGenerator::GenerateSplash);
    bind("DestroyAllPieces", &PieceGenerator::DestroyAllPieces);
    bindFn("ShowOnlyEdges", [](const rt::OpArg&) { ShowOnlyEdges(); });
    bindFn("ShowAllPieces", [](const rt::OpArg&) { ShowAllPieces(); });
}

void PieceGenerator::update() {
    // The game view's own back handling: the hint-video panels close first.
    if (!app().input().backPressed()) return;
    if (auto* menu = MainMenuControl::Instance()) menu->GameViewBack();
}

// The camera object is held as an id and resolved anew on each call, so one that has gone gives
// null instead of a dangling pointer. Callers have to test for that.
rt::Camera* PieceGenerator::GetGameCam() {
    rt::App& app = *rt::App::current();
    rt::GameObject* object = app.scene().resolve(statics(app).gameCam);
    return object ? object->getComponent<rt::Camera>() : nullptr;
}

void PieceGenerator::GeneratePuzzle(int size, rt::SpriteRef picture, bool isContinue) {
    Statics& s = statics(app());
    // When the stored id resolves to nothing, the generator's own object stands in; GetGameCam
    // then finds a camera only if that object carries one.
    if (!scene().resolve(s.gameCam)) s.gameCam = gameObject().id();
    for (auto& slot : combine_) slot = {};
    s.tex = std::move(picture);
    if (bgRend) bgRend->sprite = s.tex;
    cols = rows = size;
    // The old pieces have to be off the shared list before either path appends to it, or they
    // would be saved and drawn for hints along with the new board.
    DestroyAllPieces();
    if (isContinue && restoreBoard(size)) return;
    generateNewBoard(size);
}

void PieceGenerator::prepareBoard(int n, bool isNewBoard) {
    // Cells are one unit wide and the board is centred on the origin: for n = 4 the first centre
    // is -1.5 and the last 1.5. uvOffset is half a cell in picture coordinates, here 0.125.
    startPosX = 0.5f - 0.5f * static_cast<float>(n);
    startPosY = 0.5f - 0.5f * static_cast<float>(n);
    uvOffset = 0.5f / static_cast<float>(n);
    const Statics& s = statics(app());
    if (sourceMat) sourceMat->mainTexture = s.tex ? s.tex->texture : rt::TextureId::None;
    if (bgRend) {
        const float guide = guideScale * static_cast<float>(n);
        bgRend->transform().setLocalScale({guide, guide, 1});
        bgRend->transform().setPosition({0, 0, guideDepth});
    }
    rt::Camera* camera = GetGameCam();
    const float zoom = zoomPerPiece * static_cast<float>(n) + zoomPerPiece * static_cast<float>(n) * zoomMargin;
    if (camera) camera->orthographicSize = zoom;
    MainMenuControl* menu = MainMenuControl::Instance();
    if (menu) menu->ScaleBgRend(zoom);
    if (isNewBoard && camera) {
        const float aspect = camera->aspect();
        rt::GameObject* frameObject = scene().resolve(frame);
        if (frameObject && aspect > narrowAspectMin && aspect < narrowAspectMax)
            frameObject->transform().setLocalScale({0.625f, 0.8f, 1});
    }
    // Comes after the zoom, because Init turns the screen's corners into world points through this
    // camera and places the scatter columns by them. It also reads totalPieces, which both callers
    // set beforehand, and zeroes piecesInPlace, which restored pieces then count up again.
    PeiceScript::Init();
}

void PieceGenerator::generateNewBoard(int n) {
    // Checked before prepareBoard, which divides by n.
    if (n < 1 || n > layout_format::largestBoard) {
        rt::logWarning("a jigsaw board of ", n, "x", n, " pieces cannot be cut; the largest is ",
                       layout_format::largestBoard, "x", layout_format::largestBoard);
        return;
    }
    Statics& s = statics(app());
    cols = rows = n;
    // Only a fresh game's caller knows the count; a saved board that was dropped leaves it stale.
    PeiceScript::statics(app()).totalPieces = n * n;
    // One pair of grids goes through all chooseSides calls of a board, so it is made anew here and
    // must not be reset inside the loops.
    topConnector = ConnectorGrid(n);
    rightConnector = ConnectorGrid(n);
    prepareBoard(n, true);
    s.pieces.reserve(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const PieceSides sides = chooseSides(x, y, n, topConnector, rightConnector, app().random());
            chooseMeshes(sides);
            rt::GameObject* piece = makePiece(piecePrefab, {startPosX + x, startPosY + y, pieceStartDepth}, nullptr);
            if (!piece) return;
            // The name is data: SavePices writes it out and restoreBoard reads the letters back by
            // index, so the order left, right, top, bottom must stay the same in both.
            piece->setName({s.left, s.right, s.top, s.bot});
            piece->setTag(s.pieceTag);
            CombineMeshes(*piece, x, y);
            auto* script = piece->getComponent<PeiceScript>();
            if (!script) continue;
            // InitPiece takes the piece's present position as its home and then scatters it, so
            // nothing may move the piece between makePiece and this call.
            script->InitPiece();
            s.pieces.push_back(script);
        }
    }
}

// False means that the saved text could not be parsed and tells GeneratePuzzle to deal a new board
// of fallbackSize. Otherwise the size comes from the layout itself, whatever the caller asked for.
bool PieceGenerator::restoreBoard(int fallbackSize) {
    Statics& s = statics(app());
    const int picture = MainMenuControl::statics(app()).selectedImage;
    const std::string key = layoutKey(picture);
    std::string why;
    const auto layout = parseLayout(app().prefs().getString(key), why);
    if (!layout) {
        rt::logWarning("the saved puzzle '", key, "' is dropped: ", why, "; a new ", fallbackSize, "x",
                       fallbackSize, " puzzle starts");
        app().prefs().deleteKey(key);
        return false;
    }
    const int n = layout->boardSize;
    PeiceScript::statics(app()).totalPieces = static_cast<int>(layout->pieces.size());
    cols = rows = n;
    prepareBoard(n, false);
    s.pieces.reserve(layout->pieces.size());
    int x = 0, y = 0;
    for (const SavedPiece& saved : layout->pieces) {
        s.pieceTag = jigsaw_tags::untagged;
        const std::string& name = saved.name;
        // Needs a name of at least four letters from parseLayout; the indexing does not check.
        s.left = name[0];
        s.right = name[1];
        s.top = name[2];
        s.bot = name[3];
        chooseMeshes({s.left, s.right, s.top, s.bot});
        rt::GameObject* piece = makePiece(piecePrefab, {saved.position.x, saved.position.y, pieceStartDepth}, nullptr);
        // False would send GeneratePuzzle on to a new board, which needs the same template.
        if (!piece) return true;
        piece->setName(name);
        piece->setTag(s.pieceTag);
        // The turn goes on first: InitPieceForContinue reads the turn index from the transform and
        // counts the piece as placed only if it is unturned and near home.
        piece->transform().setEulerAngles({0, 0, saved.rotation});
        if (auto* script = piece->getComponent<PeiceScript>()) {
            script->InitPieceForContinue({startPosX + x, startPosY + y});
            CombineMeshes(*piece, x, y);
            s.pieces.push_back(script);
        }
        // The home cell follows from the record's place in the list, not from its saved position:
        // on a board 4 wide, the record at index 5 belongs to x 1, y 1.
        if (++x == n) {
            x = 0;
            ++y;
        }
    }
    return true;
}

void PieceGenerator::chooseMeshes(const PieceSides& sides) {
    Statics& s = statics(app());
    s.left = sides.left;
    s.right = sides.right;
    s.top = sides.top;
    s.bot = sides.bot;
    // ShowOnlyEdges compares against this tag, so it must be put on the piece after this call.
    s.pieceTag = sides.isEdge() ? jigsaw_tags::edge : jigsaw_tags::untagged;
    leftMesh = sideMesh(sides.left, leftU, leftI, leftR);
    rightMesh = sideMesh(sides.right, rightU, rightI, rightR);
    topMesh = sideMesh(sides.top, topU, topI, topR);
    botMesh = sideMesh(sides.bot, botU, botI, botR);
}

rt::GameObject* PieceGenerator::makePiece(const std::string& prefab, rt::Vec3 at, rt::Transform* parent) {
    rt::GameObject* piece = scene().instantiate(prefab, at, rt::Quat(1, 0, 0, 0), parent);
    if (!piece) rt::logError("the jigsaw has no piece template '", prefab, "'");
    return piece;
}

// Builds one mesh from the sides last picked by chooseMeshes, in the order top, right, bottom,
// left. Each side brings its world transform along, so where the side objects stand in the scene
// matters for the piece's shape.
void PieceGenerator::CombineMeshes(rt::GameObject& target, int x, int y) {
    const rt::ObjectId order[4] = {topMesh, rightMesh, botMesh, leftMesh};
    for (size_t i = 0; i < combine_.size(); ++i) {
        // Emptied first, so that a side without a mesh leaves a gap rather than repeating the
        // previous piece's side.
        combine_[i] = {};
        rt::GameObject* side = scene().resolve(order[i]);
        auto* renderer = side ? side->getComponent<rt::MeshRenderer>() : nullptr;
        if (!renderer || !renderer->sharedMesh) continue;
        // A borrowed pointer: the side's renderer keeps the mesh alive while it is combined.
        combine_[i].mesh = renderer->sharedMesh.get();
        combine_[i].transform = side->transform().localToWorld();
    }
    auto mesh = std::make_shared<rt::Mesh>();
    mesh->name = target.name();
    rt::combineMeshes(*mesh, combine_, true);
    target.transform().setLocalScale({1, 1, 1});

    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float fc = static_cast<float>(cols), fr = static_cast<float>(rows);
    // Vertices are relative to the piece's centre. On a 4x4 board the piece at x 1, y 2 has its
    // centre at u = 0.125 + 0.25 = 0.375 and v = 0.75 - 0.125 = 0.625. A knob vertex at x 0.7
    // reaches u 0.55, past the cell's edge at 0.5, so the knob shows the neighbour's part of the
    // picture.
    std::vector<rt::Vec2> uv(mesh->vertexCount());
    const auto& vertices = mesh->vertices();
    for (size_t i = 0; i < uv.size(); ++i)
        uv[i] = {uvOffset + fx / fc + vertices[i].x / fc, (fy + 1) / fr - uvOffset + vertices[i].y / fr};
    mesh->setUv(std::move(uv));
    // A press takes the piece where it shows: on its knobs, and not through its sockets.
    if (auto* collider = target.getComponent<rt::BoxCollider>()) collider->outline = mesh;
    // Last use of the local pointer: the move empties it, so the collider has to take its share
    // before this.
    if (auto* renderer = target.getComponent<rt::MeshRenderer>()) renderer->sharedMesh = std::move(mesh);
}

// Writes the pieces in list order, hidden ones included, and then destroys them, so the board is
// gone afterwards. The key comes from selectedImage at this moment, which must still be the
// picture on the board.
void PieceGenerator::SavePices() {
    rt::App& app = *rt::App::current();
    const Statics& s = statics(app);
    std::string text;
    text.reserve(s.pieces.size() * 32);
    for (const PeiceScript* piece : s.pieces) {
        const rt::Transform& t = piece->transform();
        appendRecord(text, piece->gameObject().name(), t.position(), t.eulerAngles().z);
    }
    app.prefs().setString(layoutKey(MainMenuControl::statics(app).selectedImage), text);
    app.prefs().flush();
    DestroyAllPiecesStatic();
}

void PieceGenerator::DestroyAllPiecesStatic() {
    rt::App& app = *rt::App::current();
    // Emptied first: a piece takes itself off the list when it goes, which is then a no-op.
    std::vector<PeiceScript*> doomed;
    doomed.swap(statics(app).pieces);
    for (PeiceScript* piece : doomed) app.scene().destroy(piece->gameObject());
}

// Hidden pieces stay on the list, so they are still saved and can still be drawn for a hint;
// PeiceScript::UseHint switches its piece on again.
void PieceGenerator::ShowOnlyEdges() {
    for (PeiceScript* piece : statics().pieces)
        if (!piece->gameObject().compareTag(jigsaw_tags::edge)) piece->gameObject().setActive(false);
}

void PieceGenerator::ShowAllPieces() {
    // Switching a piece back on runs its onEnable, which finishes a snap or hint flight that
    // hiding had cut short.
    for (PeiceScript* piece : statics().pieces) piece->gameObject().setActive(true);
}

// Tries a few random draws, which mostly miss once nearly all pieces are placed, and then scans
// the list from a randomly chosen end for the first loose piece. Null means an empty list or no
// loose piece left.
PeiceScript* PieceGenerator::pickHintPiece() {
    const auto& pieces = statics(app()).pieces;
    if (pieces.empty()) return nullptr;
    rt::Random& random = app().random();
    for (int draw = 0; draw < hintDraws; ++draw) {
        PeiceScript* piece = pieces[static_cast<size_t>(random.range(0, static_cast<int>(pieces.size())))];
        // A hinted piece is marked in place as its flight begins, so a second hint during the
        // flight picks another one.
        if (!piece->isInPlace) return piece;
    }
    if (random.range(0, 2) == 1) {
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
            if (!(*it)->isInPlace) return *it;
    } else {
        for (PeiceScript* piece : pieces)
            if (!piece->isInPlace) return piece;
    }
    return nullptr;
}

void PieceGenerator::UseHint() {
    MainMenuControl::Statics& menu = MainMenuControl::statics(app());
    if (menu.numberOfHints > 0) {
        --menu.numberOfHints;
        if (auto* control = MainMenuControl::Instance()) control->RefreshHintsDisplay();
        if (PeiceScript* piece = pickHintPiece()) piece->UseHint();
        return;
    }
    // With no hints left, the offer appears only while a video is available; otherwise the press
    // has no effect.
    if (ads::AdManager::statics(app()).isVideoAvailable)
        if (auto* control = MainMenuControl::Instance()) control->ShowWatchVideoForHints();
}

// Uses the same grids, origin and size members as a game board and overwrites them; GeneratePuzzle
// sets them again before it cuts. The splash pieces do not join the shared list, so saving, hints
// and DestroyAllPiecesStatic pass them by.
void PieceGenerator::GenerateSplash() {
    Statics& s = statics(app());
    const int n = splashSize;
    cols = rows = n;
    topConnector = ConnectorGrid(n);
    rightConnector = ConnectorGrid(n);
    startPosX = 0.5f - 0.5f * n;
    startPosY = 0.5f - 0.5f * n;
    uvOffset = 0.5f / n;
    rt::GameObject* parentObject = scene().resolve(splashParent);
    rt::Transform* parent = parentObject ? &parentObject->transform() : nullptr;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            chooseMeshes(chooseSides(x, y, n, topConnector, rightConnector, app().random()));
            rt::GameObject* piece = makePiece(splashPiecePrefab, {startPosX + x, startPosY + y, pieceStartDepth}, nullptr);
            if (!piece) return;
            // The std::string must come first: adding a char to the bare literal would move a
            // pointer instead of appending a letter.
            piece->setName(std::string("splash") + s.left + s.right + s.top + s.bot);
            if (parent) piece->transform().setParent(parent, true);
            CombineMeshes(*piece, x, y);
        }
    }
}

}  // namespace jigsaw
