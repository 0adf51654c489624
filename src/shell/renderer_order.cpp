/*
 * Copies renderOrder to the renderer once at start; later changes to the field are not picked up.
 */
#include "shell/renderer_order.h"

#include "runtime/core/game_object.h"
#include "runtime/render/renderer.h"

namespace shell {

void rendererOrder::start() {
    if (auto* renderer = getComponent<rt::Renderer>()) renderer->sortingOrder = renderOrder;
}

}  // namespace shell
