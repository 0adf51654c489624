#include "shell/rotate.h"

#include "runtime/app.h"
#include "runtime/transform.h"

namespace shell {

void rotate::update() {
    transform().rotate({0, 0, speed * static_cast<float>(app().clock().deltaTime())});
}

}  // namespace shell
