/*
 * Adds one scene to the app for each row of the mini-game table that has a builder, joining the
 * row's scene name and build index with the function that fills that scene. The rows come from the
 * table and the builders from a local array; the two are matched by game id, so their orders need
 * not agree. Nothing is built during registration, which only hands over function pointers.
 */
#include "content/minigames/mini_game_scenes.h"

#include <iterator>

#include "content/minigames/balljump/ball_jump_scene.h"
#include "content/minigames/ballshoot/ball_shoot_scene.h"
#include "content/minigames/chillyski/chilly_ski_scene.h"
#include "content/minigames/cubeescape/cube_escape_scene.h"
#include "content/minigames/droptheball/drop_the_ball_scene.h"
#include "content/minigames/football/football_scene.h"
#include "content/minigames/geometrydash/geometry_dash_scene.h"
#include "content/minigames/knifehit/knife_hit_scene.h"
#include "content/minigames/pong/pong_scene.h"
#include "content/minigames/snakevsblock/snake_vs_block_scene.h"
#include "content/minigames/spaceshooter/space_shooter_scene.h"
#include "content/minigames/stack/stack_scene.h"
#include "content/minigames/stickhero/stick_hero_scene.h"
#include "minigames/mini_game_table.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace content {
namespace {

struct Built {
    minigames::MiniGameId id;
    void (*build)(rt::Scene&);
};

// Each game's scene builder; one line per game.
constexpr Built built[] = {
    {minigames::MiniGameId::StickHero, buildStickHeroScene},
    {minigames::MiniGameId::Stack, buildStackScene},
    {minigames::MiniGameId::SpaceShooter, buildSpaceShooterScene},
    {minigames::MiniGameId::KnifeHit, buildKnifeHitScene},
    {minigames::MiniGameId::GeometryDash, buildGeometryDashScene},
    {minigames::MiniGameId::SnakeVsBlock, buildSnakeVsBlockScene},
    {minigames::MiniGameId::Football, buildFootballScene},
    {minigames::MiniGameId::Pong, buildPongScene},
    {minigames::MiniGameId::BallShoot, buildBallShootScene},
    {minigames::MiniGameId::BallJump, buildBallJumpScene},
    {minigames::MiniGameId::ChillySki, buildChillySkiScene},
    {minigames::MiniGameId::CubeEscape, buildCubeEscapeScene},
    {minigames::MiniGameId::DropTheBall, buildDropTheBallScene},
};
// Compares counts, not ids: adding a row to the table without a line above stops the build here.
static_assert(std::size(built) == minigames::miniGameCount, "every game of the table has its builder");

}  // namespace

void registerMiniGameScenes(rt::App& app) {
    for (const minigames::MiniGameRow& row : minigames::miniGameRows()) {
        // The search runs through all thirteen entries without stopping early, so each id should
        // stand in the array once; with two, the later one would win.
        const Built* game = nullptr;
        for (const Built& b : built)
            if (b.id == row.id) game = &b;
        // A row without a builder is logged and skipped, so the remaining games still get their
        // scenes.
        if (!game) {
            rt::logError("mini-game '", row.game, "' has no scene builder");
            continue;
        }
        app.scenes().add({std::string(row.scene), row.buildIndex, game->build, {}, {}});
    }
}

}  // namespace content
