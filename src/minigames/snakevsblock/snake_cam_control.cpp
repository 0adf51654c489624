/*
 * Lays out rows of blocks and pickups from two pools, keeps the camera over the snake's head and
 * turns the snake's events into score, sounds and the end of the run. recordStart measures the
 * columns that later rows use; resetRun clears the pools, opens play, starts the head and lays the
 * first row. After that SnakeControl asks for a new row when a block breaks, and
 * PositionBlockGroup brings the pickups with it. An object's name holds its number, and the snake
 * reads that name on contact.
 */
#include "minigames/snakevsblock/snake_cam_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "minigames/snakevsblock/snake_control.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"

namespace minigames {

using namespace snake_tuning;

SnakeCamControl::Statics& SnakeCamControl::statics(rt::App& app) { return app.shared().get<Statics>(); }

void SnakeCamControl::awake() {
    // A copy that fails to claim the instance stops here with frame_ null, so callers ask hasFrame
    // before frame() dereferences it.
    if (!claimInstance()) return;
    frame_ = getComponent<MiniGameFrame>();
    bind("PositionBlockGroup", &SnakeCamControl::PositionBlockGroup);
    bind("GenerateEatables", &SnakeCamControl::GenerateEatables);
    bind("GameOver", &SnakeCamControl::GameOver);
    bind("AddOneScore", &SnakeCamControl::AddOneScore);
    bind("AddOneGem", &SnakeCamControl::AddOneGem);
    bind("PlayLivesCollected", &SnakeCamControl::PlayLivesCollected);
    bind("PlayObstacleHit", &SnakeCamControl::PlayObstacleHit);
    bind("ObstaclePassed", &SnakeCamControl::ObstaclePassed);
}

void SnakeCamControl::onDestroy() { releaseInstance(); }

SnakeControl* SnakeCamControl::head() const {
    rt::GameObject* object = scene().resolve(snakeHead);
    return object ? object->getComponent<SnakeControl>() : nullptr;
}

// --- the frame's moments ------------------------------------------------------------------------

void SnakeCamControl::recordStart() {
    // One column a fifth of the screen wide, measured at half height.
    if (const rt::Camera* camera = getComponent<rt::Camera>()) {
        const float left = camera->viewportToWorldPoint({0, 0.5f, 0}).x;
        const float right = camera->viewportToWorldPoint({1, 0.5f, 0}).x;
        const float w = std::abs(left - right) / columns;
        // A sprite 200 pixels wide at 100 pixels per unit covers 2 world units; for a column 1
        // wide the scale becomes 0.5.
        if (blockSprite && blockSprite->pixelSize.x > 0) blockScale = w * blockSprite->pixelsPerUnit / blockSprite->pixelSize.x;
        // With w 1 the centres are -2, -1, 0, 1 and 2, placed around world x 0 and not around the
        // camera.
        for (int i = 0; i < columns; ++i) blockXPositions[static_cast<size_t>(i)] = (i - 2) * w;
    }
    hidePools();
    blockCtrl = 0;
    statics(app()).s_lifesDisplay = lifesDisplay;
    // The snake comes out with the first run.
    frame().show(snakeHead, false);
}

void SnakeCamControl::resetRun() {
    hidePools();
    blockCtrl = 0;
    statics(app()).s_lifesDisplay = lifesDisplay;
    frame().gameOn = true;
    frame().show(snakeHead, true);
    if (SnakeControl* snake = head()) snake->StartGame();
    PositionBlockGroup();
}

void SnakeCamControl::hidePools() {
    for (rt::ObjectId id : blocksGroups) frame().show(id, false);
    for (rt::ObjectId id : eatables) frame().show(id, false);
}

void SnakeCamControl::lateUpdate() {
    const rt::GameObject* headObject = scene().resolve(snakeHead);
    if (!headObject) return;
    const rt::Vec3 at = transform().position();
    transform().setPosition({at.x, headObject->transform().position().y + cameraAboveHead, at.z});
}

// --- rows and pickups ---------------------------------------------------------------------------

void SnakeCamControl::writeNumber(rt::GameObject& object, int value) {
    // SnakeControl parses this name as the block's or pickup's value, so it has to be the bare
    // number; the label is what the player sees.
    object.setName(std::to_string(value));
    if (rt::Transform* label = object.transform().child(0))
        if (auto* text = label->gameObject().getComponent<rt::TextMesh>()) text->text = object.name();
}

void SnakeCamControl::PositionBlockGroup() {
    if (blocksGroups.empty()) return;
    blockCtrl = std::clamp(blockCtrl, 0, static_cast<int>(blocksGroups.size()) - 1);
    rt::GameObject* row = scene().resolve(blocksGroups[static_cast<size_t>(blockCtrl)]);
    rt::Random& random = app().random();
    if (row) {
        row->setActive(true);
        row->transform().setPosition({0, transform().position().y + rowAhead, 0});
        const int count = std::min(row->transform().childCount(), columns);
        for (int i = 0; i < count; ++i) {
            rt::GameObject& block = row->transform().child(i)->gameObject();
            block.setActive(true);
            block.transform().setLocalPosition({blockXPositions[static_cast<size_t>(i)], 0, 0});
            block.transform().setLocalScale({blockScale, blockScale, 1});
            if (auto* look = block.getComponent<rt::SpriteRenderer>()) {
                look->sprite = blockSprite;
                look->color = blockColors.evaluate(random.value());
            }
            // Breaking a block switches off the colliders of its whole row and hides the block, so
            // a reused row has to get both back.
            if (auto* box = block.getComponent<rt::BoxCollider2D>()) box->setEnabled(true);
            writeNumber(block, random.range(1, blockValueMax));
        }
    }
    // Moves on even when the row did not resolve. With three rows the order is 0, 1, 2, 0, so the
    // row laid out longest ago is reused.
    blockCtrl = (blockCtrl + 1) % static_cast<int>(blocksGroups.size());
    GenerateEatables();
}

void SnakeCamControl::GenerateEatables() {
    if (eatables.empty() || eatableYoffsets.empty()) return;
    rt::Random& random = app().random();
    // The upper bound is not drawn, so a row gets 2 to 5 pickups, fewer if the pool is smaller.
    // Pickup i goes to column i, which gives no two the same column; one left uneaten is pulled up
    // when its index is used again.
    const int n = std::min(random.range(pickupsMin, pickupsMax), static_cast<int>(eatables.size()));
    const float cameraY = transform().position().y;
    for (int i = 0; i < n && i < columns; ++i) {
        rt::GameObject* pickup = scene().resolve(eatables[static_cast<size_t>(i)]);
        if (!pickup) continue;
        const float up = eatableYoffsets[static_cast<size_t>(random.range(0, static_cast<int>(eatableYoffsets.size())))];
        pickup->transform().setPosition({blockXPositions[static_cast<size_t>(i)], cameraY + up, 0});
        // Undoes an earlier turn as a diamond, together with the label and the name below.
        if (auto* look = pickup->getComponent<rt::SpriteRenderer>()) look->sprite = collectableSprite;
        frame().show(pickup->id(), true);
        if (rt::Transform* label = pickup->transform().child(0)) label->gameObject().setActive(true);
        writeNumber(*pickup, random.range(1, pickupValueMax));
    }
    // A draw of 0 to 99 that falls under 20 makes the first pickup a diamond. This follows the
    // loop, which would otherwise write a number over the name that SnakeControl looks for.
    if (random.range(0, 100) < diamondChance)
        if (rt::GameObject* first = scene().resolve(eatables[0])) {
            if (auto* look = first->getComponent<rt::SpriteRenderer>()) look->sprite = diamondSprite;
            first->setName("Diamond");
            if (rt::Transform* label = first->transform().child(0)) label->gameObject().setActive(false);
        }
}

// --- the run's numbers and sounds ---------------------------------------------------------------

void SnakeCamControl::GameOver() {
    frame().playGameOverSound();
    // A true answer leaves the menu closed; it opens on a call that gets false.
    if (frame().secondChancePass()) return;
    frame().showGameOver();
}

void SnakeCamControl::AddOneScore() { frame().addScore(1); }

void SnakeCamControl::AddOneGem() {
    frame().addDiamonds(1);
    frame().playEffect(diamondWonSound);
}

void SnakeCamControl::PlayLivesCollected() { frame().playEffect(ballCollectedSound); }
void SnakeCamControl::PlayObstacleHit() { frame().playEffect(obstacleHitSound); }
void SnakeCamControl::ObstaclePassed() { frame().playEffect(pointWon); }

}  // namespace minigames
