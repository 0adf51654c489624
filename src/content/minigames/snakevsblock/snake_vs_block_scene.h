#pragma once
// "SnakeVsBlock": the camera carrying SnakeCamControl and its MiniGameFrame; the snake's
// container "Snake" with the head ("SnakeHead", its length "SnakeLength") and one sample
// segment, the pool of spare segments, four rows of five blocks (tag "hehe", child 0 the number),
// five pickups (tag "Ball", child 0 the count), the effects, the night field and the frame's menus.
namespace rt {
class Scene;
}

namespace content {

void buildSnakeVsBlockScene(rt::Scene& scene);

}  // namespace content
