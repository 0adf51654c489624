#include "content/content.h"

#include "content/testbed_scene.h"

namespace content {

void registerContent(rt::App& app) {
    registerTestbed(app);
}

}  // namespace content
