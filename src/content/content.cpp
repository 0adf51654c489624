/*
 * Brings the game's scenes into the App by calling each part's own register function in turn; it
 * keeps no state itself.
 */
#include "content/content.h"

#include "content/gallery/art_gallery_scene.h"
#include "content/jigsaw/jigsaw_scene.h"
#include "content/loading/loading_scene.h"
#include "content/minigames/mini_game_scenes.h"
#include "content/testbed/testbed_scene.h"

namespace content {

void registerContent(rt::App& app) {
    registerLoadingScene(app);
    registerTestbed(app);
    registerArtGallery(app);
    registerJigsawScene(app);
    registerMiniGameScenes(app);
}

}  // namespace content
