/*
 * Raw events wait in queues until beginFrame replays them in arrival order, so a press and release
 * between two frames both register. Each frame first clears the one-frame flags and ended touches,
 * then applies keys, then pointer events, and settles the primary pointer last.
 */
#include "runtime/core/input.h"

#include <algorithm>

namespace rt {

void Input::pointerDown(int id, Vec2 position) { queue_.push_back({EventKind::Down, id, position}); }
void Input::pointerMove(int id, Vec2 position) { queue_.push_back({EventKind::Move, id, position}); }
void Input::pointerUp(int id, Vec2 position) { queue_.push_back({EventKind::Up, id, position}); }

void Input::keyDown(Key key) {
    // Count is also the size of the key bitsets, so it would index one past their end.
    if (key >= Key::Count) return;
    keyQueue_.push_back({key, true});
    if (isBackKey(key)) backKey();
}

void Input::keyUp(Key key) {
    if (key >= Key::Count) return;
    keyQueue_.push_back({key, false});
}

void Input::applyKeys() {
    keysPressed_.reset();
    keysReleased_.reset();
    for (const KeyEvent& e : keyQueue_) {
        if (e.down) {
            // Only a change from up to down counts as a press. Down then up in one batch leaves
            // the key pressed and released but not held.
            if (!keysHeld_[index(e.key)]) keysPressed_[index(e.key)] = true;
            keysHeld_[index(e.key)] = true;
        } else if (keysHeld_[index(e.key)]) {
            keysHeld_[index(e.key)] = false;
            keysReleased_[index(e.key)] = true;
        }
    }
    keyQueue_.clear();
}

Touch* Input::findTouch(int id) {
    for (auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Input::beginFrame() {
    // Touches that ended last frame are gone; the rest start the frame stationary.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    pressBegan_ = pressEnded_ = false;
    backPressed_ = backQueued_;
    backQueued_ = false;
    wheelDelta_ = wheelQueued_;
    wheelQueued_ = 0;
    applyKeys();

    for (const Event& e : queue_) {
        Touch* t = findTouch(e.id);
        switch (e.kind) {
            case EventKind::Down:
                if (!t) {
                    touches_.push_back({e.id, e.position, {0, 0}, TouchPhase::Began});
                    // Adding may move the vector's storage, so the pointer is taken afresh.
                    t = &touches_.back();
                }
                // An id lifted and pressed again in the same batch reuses its ended entry.
                t->phase = TouchPhase::Began;
                t->position = e.position;
                if (primaryId_ < 0) primaryId_ = e.id;
                if (e.id == primaryId_) {
                    pressBegan_ = true;
                    pointer_ = e.position;
                }
                break;
            case EventKind::Move:
                if (t) {
                    // Moves add up: from x 10 to 14 to 20 gives a delta of 10.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                }
                // With no primary, any move steers the pointer, as a hovering mouse does.
                if (e.id == primaryId_ || primaryId_ < 0) pointer_ = e.position;
                break;
            case EventKind::Up:
                if (t) {
                    t->position = e.position;
                    t->phase = TouchPhase::Ended;
                }
                if (e.id == primaryId_) {
                    pressEnded_ = true;
                    pointer_ = e.position;
                    primaryId_ = -1;
                }
                break;
        }
    }
    queue_.clear();
    // Computed before the handover below, so a finger taking over counts as held from the next
    // frame, without a new pressBegan.
    pressHeld_ = primaryId_ >= 0 || pressBegan_;
    // A new primary when the old one lifted while another finger stays down.
    if (primaryId_ < 0)
        for (const auto& t : touches_)
            if (t.phase != TouchPhase::Ended) {
                primaryId_ = t.id;
                break;
            }
}

}  // namespace rt
