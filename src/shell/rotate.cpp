/*
 * Turns an object about z in proportion to frame time, whatever the frame rate.
 */
#include "shell/rotate.h"

#include "runtime/core/app.h"
#include "runtime/core/transform.h"

namespace shell {

void rotate::update() {
    transform().rotate({0, 0, speed * static_cast<float>(app().clock().deltaTime())});
}

}  // namespace shell
