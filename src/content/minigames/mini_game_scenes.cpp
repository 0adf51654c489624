#include "content/minigames/mini_game_scenes.h"

#include <array>

#include "content/minigames/coming_soon_scene.h"
#include "content/minigames/football/football_scene.h"
#include "content/minigames/geometrydash/geometry_dash_scene.h"
#include "content/minigames/snakevsblock/snake_vs_block_scene.h"
#include "content/minigames/stickhero/stick_hero_scene.h"
#include "minigames/mini_game_table.h"
#include "runtime/core/app.h"

namespace content {
namespace {

struct Built {
    minigames::MiniGameId id;
    void (*build)(rt::Scene&);
};

// The games that have their own scene; one line per game.
constexpr std::array<Built, 4> built = {{
    {minigames::MiniGameId::StickHero, buildStickHeroScene},
    {minigames::MiniGameId::GeometryDash, buildGeometryDashScene},
    {minigames::MiniGameId::SnakeVsBlock, buildSnakeVsBlockScene},
    {minigames::MiniGameId::Football, buildFootballScene},
}};

const Built* builderOf(minigames::MiniGameId id) {
    for (const Built& b : built)
        if (b.id == id) return &b;
    return nullptr;
}

}  // namespace

void registerMiniGameScenes(rt::App& app) {
    for (const minigames::MiniGameRow& row : minigames::miniGameRows()) {
        const Built* game = builderOf(row.id);
        std::function<void(rt::Scene&)> build;
        if (game) build = game->build;
        else build = [id = row.id](rt::Scene& scene) { buildComingSoonScene(scene, id); };
        app.scenes().add({std::string(row.scene), row.buildIndex, std::move(build), {}});
    }
}

bool miniGameSceneBuilt(std::string_view scene) {
    const minigames::MiniGameRow* row = minigames::miniGameRowForScene(scene);
    return !row || builderOf(row->id);
}

}  // namespace content
