#pragma once
// SnakeVsBlock's rules around the snake: rows of five numbered blocks, one a fifth of the screen
// wide, are laid out above the camera one at a time, each with a handful of numbered pickups
// (sometimes a diamond) below it; breaking a block scores and brings the next row. A snake down
// to its head that bites a block ends the run, through the countdown second-chance offer.
//
// Sits on the camera object beside the MiniGameFrame (menus, score, second chance, game over);
// the camera rides 1.5 units above the head. The head's SnakeControl and the segments reach it
// through Instance. Rows and pickups are pools reused in turn.
//
// Operations by name: "PositionBlockGroup", "GenerateEatables", "GameOver", "AddOneScore",
// "AddOneGem", "PlayLivesCollected", "PlayObstacleHit", "ObstaclePassed".
#include <array>
#include <vector>

#include "minigames/mini_game_frame.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"
#include "runtime/render/sprite.h"

namespace rt {
class App;
class TextMesh;
}  // namespace rt

namespace minigames {

class SnakeControl;

namespace snake_tuning {
constexpr int columns = 5;
constexpr float rowAhead = 15;            // world units above the camera a new row is laid out
constexpr float cameraAboveHead = 1.5f;   // world units
constexpr int blockValueMax = 20;         // block numbers are in [1, 20)
constexpr int pickupsMin = 2, pickupsMax = 6;  // pickups a row, in [2, 6)
constexpr int pickupValueMax = 5;         // pickup counts are in [1, 5)
constexpr int diamondChance = 20;         // in a hundred rows, pickup 0 is a diamond
}  // namespace snake_tuning

class SnakeCamControl : public rt::Component, public MiniGameRules, public rt::SingleInstance<SnakeCamControl> {
public:
    // Class-wide fields.
    struct Statics {
        rt::TextMesh* s_lifesDisplay = nullptr;  // the snake's length, over its head
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::ObjectId snakeHead;
    std::vector<rt::ObjectId> blocksGroups;  // rows of up to five blocks (child 0 of each: its number)
    std::vector<rt::ObjectId> eatables;      // pickups (child 0 of each: its count)
    std::vector<float> eatableYoffsets{5, 7.5f, 10, 12.5f};  // world units above the camera
    rt::SpriteRef blockSprite, collectableSprite, diamondSprite;
    rt::ParticleGradient blockColors;
    rt::TextMesh* lifesDisplay = nullptr;
    rt::AudioClipPtr diamondWonSound, ballCollectedSound, obstacleHitSound, pointWon;

    // --- state ---
    int blockCtrl = 0;
    std::array<float, snake_tuning::columns> blockXPositions{};  // world x of the column centres
    float blockScale = 1;

    // --- operations ---
    void PositionBlockGroup();
    void GenerateEatables();
    void GameOver() override;
    void AddOneScore();
    void AddOneGem();
    void PlayLivesCollected();
    void PlayObstacleHit();
    void ObstaclePassed();

    MiniGameFrame& frame() const { return *frame_; }
    bool hasFrame() const { return frame_ != nullptr; }
    SnakeControl* head() const;

protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    void recordStart() override;
    void resetRun() override;

private:
    void hidePools();
    void writeNumber(rt::GameObject& object, int value);

    MiniGameFrame* frame_ = nullptr;
};

}  // namespace minigames
