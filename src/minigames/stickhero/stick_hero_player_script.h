#pragma once
// The hero of StickHero (object "Player"): its contacts end a crossing on the far end of the next
// platform ("PlatformEnd"), kill it when it runs flipped into a platform ("Platform") and collect
// the diamond ("Diamond"). The flip turns its picture 180 degrees about the horizontal axis and
// mirrors its trigger with it, so the flipped hero hangs under the stick.
//
// Scene content: `pose` (the picture's root), `body` (the sprite whose bounds meet the
// platforms'), `shape` (its one trigger, on its own object: the body with a nose reaching ahead
// of the feet, so that each thing it meets is met once) and the legs the walk animation swings.
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace rt

namespace minigames {

class StickHeroPlayerScript : public rt::Component {
public:
    rt::ObjectId pose;
    rt::SpriteRenderer* body = nullptr;
    rt::PolygonCollider2D* shape = nullptr;
    rt::ObjectId legFront, legBack;

    bool upright() const { return upright_; }
    void setUpright(bool upright);
    // The walk animation on or off; standing puts the legs straight.
    void setWalking(bool walking);
    // World bounds of the hero's picture (x, y of the lower left, then the size).
    rt::Rect spriteBounds() const;

protected:
    void awake() override;
    void onTriggerEnter2D(rt::Collider2D& other) override;

private:
    void die();
    std::vector<rt::Vec2> uprightShape_;
    bool upright_ = true;
};

}  // namespace minigames
