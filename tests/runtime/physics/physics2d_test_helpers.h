#pragma once
// What the 2D physics tests share: a headless app with shortcuts for bodies and colliders, and
// a component that writes down every contact callback its object hears.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/app.h"
#include "platform/null/headless.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/collision2d.h"
#include "runtime/physics/physics2d.h"
#include "runtime/physics/rigidbody2d.h"

namespace rt::phystest {

constexpr double frame = 1.0 / 60;  // seconds: the frame time the tests step at

struct Heard {
    std::string kind;           // "enter", "exit", "triggerEnter", "triggerExit"
    std::string other;          // Collision2D::gameObject() (collisions) or the collider's object
    std::string otherTag;
    std::string otherCollider;  // the other collider's own object
    std::string ownCollider;    // collisions: this side's collider's object
    int points = 0;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    Vec2 relativeVelocity{0, 0};
};

class ContactLog : public Component {
public:
    std::vector<Heard> heard;
    // Runs after each entry is written down.
    std::function<void(ContactLog&, const Heard&)> then;

    int count(const std::string& kind) const {
        int n = 0;
        for (const Heard& h : heard) n += h.kind == kind;
        return n;
    }
    const Heard* first(const std::string& kind) const {
        for (const Heard& h : heard)
            if (h.kind == kind) return &h;
        return nullptr;
    }

protected:
    void onCollisionEnter2D(const Collision2D& k) override { collision("enter", k); }
    void onCollisionExit2D(const Collision2D& k) override { collision("exit", k); }
    void onTriggerEnter2D(Collider2D& other) override { trigger("triggerEnter", other); }
    void onTriggerExit2D(Collider2D& other) override { trigger("triggerExit", other); }

private:
    void collision(const char* kind, const Collision2D& k) {
        Heard h{kind, k.gameObject().name(), k.gameObject().tag(), k.collider->gameObject().name(),
                k.otherCollider->gameObject().name()};
        h.points = k.contactCount;
        if (k.contactCount > 0) {
            h.point = k.contacts[0].point;
            h.normal = k.contacts[0].normal;
        }
        h.relativeVelocity = k.relativeVelocity;
        record(h);
    }
    void trigger(const char* kind, Collider2D& other) {
        record({kind, other.gameObject().name(), other.gameObject().tag(), other.gameObject().name(), ""});
    }
    void record(const Heard& h) {
        heard.push_back(h);
        if (then) then(*this, h);
    }
};

// Moves its kinematic (or dynamic) body by movePosition every fixed step.
class Mover : public Component {
public:
    Vec2 velocity{0, 0};  // world units per second

protected:
    void fixedUpdate() override {
        auto* rb = getComponent<Rigidbody2D>();
        rb->movePosition(rb->position() + velocity * static_cast<float>(app().clock().deltaTime()));
    }
};

struct Rig {
    App app{rt::headlessOptions()};

    Physics2D& physics() { return app.physics2d(); }

    GameObject& object(const std::string& name, Vec3 position, Transform* parent = nullptr) {
        GameObject& o = app.scene().createObject(name, parent);
        if (parent) o.transform().setLocalPosition(position);
        else o.transform().setPosition(position);
        return o;
    }
    BoxCollider2D& box(GameObject& o, Vec2 size) {
        auto& c = o.addComponent<BoxCollider2D>();
        c.size = size;
        return c;
    }
    CircleCollider2D& circle(GameObject& o, float radius) {
        auto& c = o.addComponent<CircleCollider2D>();
        c.radius = radius;
        return c;
    }
    Rigidbody2D& body(GameObject& o, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto& rb = o.addComponent<Rigidbody2D>();
        rb.setBodyType(type);
        return rb;
    }
    // A static floor whose top is at y = 0.5: 20 wide, centred on the origin.
    GameObject& ground(const std::string& name = "Ground") {
        GameObject& g = object(name, {0, 0, 0});
        box(g, {20, 1});
        return g;
    }
    // A dynamic ball of radius 0.5.
    GameObject& ball(const std::string& name, Vec2 at) {
        GameObject& b = object(name, {at.x, at.y, 0});
        circle(b, 0.5f);
        body(b);
        return b;
    }
    void run(double seconds) {
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) app.step(frame);
    }
};

inline Vec2 xy(Vec3 v) { return {v.x, v.y}; }

}  // namespace rt::phystest
