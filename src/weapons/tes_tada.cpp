/*
 * Draws the spiral from a fixed ring of sprites. start checks the settings, builds the ring and
 * starts the endless spiral sequence, which hands positions to place; update fades each shown
 * point and hides it when its time is up. If start gives up, the ring stays empty and update has
 * nothing to do.
 */
#include "weapons/tes_tada.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/render/sprite_renderer.h"

namespace weapons {

using namespace tes_tada_tuning;

namespace {
constexpr int maxArms = 64;
constexpr float maxLength = 200;
}  // namespace

void tesTada::start() {
    // Written as !(length > 0) so that a NaN length is refused too.
    if (spiralNumber < 1 || spiralNumber > maxArms || !(spiralLength > 0) || spiralLength > maxLength) {
        rt::logWarning("spiral '", gameObject().name(), "': ", spiralNumber, " arms of ", spiralLength,
                       " points is out of range; it stays still");
        return;
    }
    const auto* templateObject = scene().resolve(pointObject);
    const auto* look = templateObject ? templateObject->getComponent<rt::SpriteRenderer>() : nullptr;
    if (!look) {
        rt::logWarning("spiral '", gameObject().name(), "': no point to place; it stays still");
        return;
    }
    // One pass's worth of points, made now so a pass allocates nothing.
    const size_t perPass = size_t(spiralNumber) * size_t(std::ceil(spiralLength));
    // Rounded up to match the loop in spiral: a length of 24.5 gives points 0 to 24, so 25 an arm,
    // and 10 arms need 250.
    pool_.reserve(perPass);
    for (size_t i = 0; i < perPass; ++i) {
        auto& object = scene().createObject("SpiralPoint", &transform());
        auto& sprite = object.addComponent<rt::SpriteRenderer>();
        sprite.sprite = look->sprite;
        sprite.sortingOrder = look->sortingOrder;
        sprite.color = look->color;
        object.transform().setLocalScale(templateObject->transform().localScale());
        object.setActive(false);
        pool_.push_back({&sprite, 0, false});
    }
    startSequence(spiral(), "spiral");
}

// Takes the next slot even if it is still showing. With 250 points at 125 frames a second a slot
// comes round after about 3.5 s, before its 4 s are up, and simply moves.
void tesTada::place(float x, float y) {
    if (pool_.empty()) return;
    Point& p = pool_[next_];
    next_ = (next_ + 1) % pool_.size();
    p.placedAt = app().clock().time();
    p.shown = true;
    rt::GameObject& object = p.sprite->gameObject();
    object.transform().setPosition({x, y, 0});
    object.transform().setRotation(rt::Quat(1, 0, 0, 0));
    object.setActive(true);
}

rt::Sequence tesTada::spiral() {
    while (true) {
        co_await rt::seconds(passPause);
        float angle = startAngle;
        // The radius also serves as an angle, which bends each arm. Ten arms stand 0.628 radians
        // apart, and 25 points reach radius 12.
        for (int arm = 0; arm < spiralNumber; ++arm) {
            pointDistance = 0;
            for (int point = 0; float(point) < spiralLength; ++point) {
                const float r = pointDistance;
                place(r * std::cos(r + angle), r * std::sin(r + angle));
                pointDistance += step;
                co_await rt::nextFrame();
            }
            angle += 2 * float(M_PI) / float(spiralNumber);
        }
    }
}

void tesTada::update() {
    const double now = app().clock().time();
    for (Point& p : pool_) {
        if (!p.shown) continue;
        const double age = now - p.placedAt;
        // Tested before the division below, so a lifetime of 0 hides the point instead of dividing
        // by zero.
        if (age >= pointLifetime) {
            p.shown = false;
            p.sprite->gameObject().setActive(false);
            continue;
        }
        p.sprite->color.a = float(1.0 - age / pointLifetime);
    }
}

int tesTada::shownPoints() const {
    return int(std::count_if(pool_.begin(), pool_.end(), [](const Point& p) { return p.shown; }));
}

}  // namespace weapons
