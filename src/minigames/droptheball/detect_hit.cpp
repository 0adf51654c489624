/*
 * Turns a collision into a knock whose pitch follows the other object's tag; other tags, or a
 * missing or inactive source, give no sound.
 */
#include "minigames/droptheball/detect_hit.h"

#include "runtime/audio/audio_source.h"
#include "runtime/physics/collision2d.h"

namespace minigames {

using namespace drop_the_ball_tuning;

void detectHit::onCollisionEnter2D(const rt::Collision2D& collision) {
    if (!effectsAsrc || !effectsAsrc->isActiveAndEnabled()) return;
    const rt::GameObject& other = collision.gameObject();
    if (other.compareTag("Ball")) effectsAsrc->setPitch(ballPitch);
    else if (other.compareTag("reflect")) effectsAsrc->setPitch(reflectPitch);
    else return;
    effectsAsrc->play();
}

}  // namespace minigames
