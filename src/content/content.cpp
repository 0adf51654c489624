#include "content/content.h"

#include "content/art_gallery_scene.h"
#include "content/jigsaw_scene.h"
#include "content/loading_scene.h"
#include "content/testbed_scene.h"

namespace content {

void registerContent(rt::App& app) {
    registerLoadingScene(app);
    registerTestbed(app);
    registerArtGallery(app);
    registerJigsawScene(app);
}

}  // namespace content
