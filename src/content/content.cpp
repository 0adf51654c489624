#include "content/content.h"

#include "content/art_gallery_scene.h"
#include "content/testbed_scene.h"

namespace content {

void registerContent(rt::App& app) {
    registerTestbed(app);
    registerArtGallery(app);
}

}  // namespace content
