/*
 * Turns the primary pointer's state into down, drag, end drag and up hooks on one object. dispatch
 * picks an object when the press begins and remembers its id, and later events of that press go to
 * it wherever the pointer moves. One PointerEvent is carried across frames, so each delta is
 * measured from the last position stored in it.
 */
#include "runtime/core/pointer_events.h"

#include <algorithm>

#include "runtime/core/component.h"
#include "runtime/core/input.h"
#include "runtime/core/scene.h"

namespace rt {
namespace {

template <typename Hook> void deliver(GameObject& object, const PointerEvent& e, Hook hook) {
    if (!object.activeInHierarchy()) return;
    const auto& list = object.components();
    // Indexing and rereading the size keeps the loop valid if a hook adds components.
    for (size_t i = 0; i < list.size(); ++i) {
        Component& c = *list[i];
        if (c.started() && c.isActiveAndEnabled()) hook(c, e);
    }
}

}  // namespace

void PointerEvents::addPicker(int priority, Picker picker) {
    pickers_.push_back({priority, std::move(picker)});
    // A stable sort keeps pickers of equal priority in the order they were added.
    std::stable_sort(pickers_.begin(), pickers_.end(),
                     [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
}

GameObject* PointerEvents::pick(Scene& scene, Vec2 screenPoint) const {
    for (const auto& entry : pickers_)
        if (GameObject* hit = entry.picker(scene, screenPoint)) return hit;
    return nullptr;
}

void PointerEvents::dispatch(Scene& scene, const Input& input) {
    const Vec2 at = input.pointerPosition();
    if (input.pressBegan()) {
        down_ = true;
        event_ = {at, at, {0, 0}, false};
        GameObject* hit = pick(scene, at);
        pressed_ = hit ? hit->id() : ObjectId{};
        if (hit) deliver(*hit, event_, ComponentHooks::pointerDown);
    }
    if (!down_) return;
    // Resolved anew on each dispatch: if the object is gone the press is still tracked to its end,
    // but nothing is delivered.
    GameObject* target = scene.resolve(pressed_);
    if (input.pressHeld() && !input.pressEnded()) {
        const Vec2 delta = at - event_.position;
        // Position stays at the press point until the threshold is reached, so the first drag
        // carries the whole distance: moves of 3 and then 3 pixels in one direction give a single
        // delta of 6.
        if (!event_.dragging && glm::length(at - event_.pressPosition) >= pointer_tuning::dragThreshold)
            event_.dragging = true;
        if (event_.dragging && (delta.x != 0 || delta.y != 0)) {
            event_.delta = delta;
            event_.position = at;
            if (target) deliver(*target, event_, ComponentHooks::drag);
        }
    }
    if (input.pressEnded()) {
        event_.delta = at - event_.position;
        event_.position = at;
        if (target) {
            if (event_.dragging) deliver(*target, event_, ComponentHooks::endDrag);
            deliver(*target, event_, ComponentHooks::pointerUp);
        }
        down_ = false;
        pressed_ = {};
    }
}

}  // namespace rt
