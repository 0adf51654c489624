#pragma once
// Touch, mouse, keyboard and back-key input, as the game reads it in a frame. The platform (or the bot)
// feeds events between frames; beginFrame turns them into this frame's state. Positions are in
// screen pixels with the origin at the bottom left (y up), like the cameras' screen points.
// The primary pointer is the mouse or the first finger down.
#include <bitset>
#include <vector>

#include "runtime/core/keys.h"
#include "runtime/core/math.h"

namespace rt {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Stationary;
};

class Input {
public:
    // --- fed between frames ---
    void pointerDown(int id, Vec2 position);
    void pointerMove(int id, Vec2 position);
    void pointerUp(int id, Vec2 position);
    void backKey() { backQueued_ = true; }
    // The mouse wheel turned (notches, up positive); summed until the next frame.
    void wheel(float steps) { wheelQueued_ += steps; }
    // A key went down or up (repeats are not fed). A back key going down also presses back.
    void keyDown(Key key);
    void keyUp(Key key);

    // Applies the queued events; called by the App at the start of a frame.
    void beginFrame();

    // --- read by the game ---
    bool pressBegan() const { return pressBegan_; }
    bool pressHeld() const { return pressHeld_; }
    bool pressEnded() const { return pressEnded_; }
    Vec2 pointerPosition() const { return pointer_; }
    bool backPressed() const { return backPressed_; }
    // Notches the mouse wheel turned since the last frame (up positive).
    float wheelDelta() const { return wheelDelta_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_[index]; }
    // Went down this frame (also when it went up again before the frame began: a quick tap).
    bool keyPressed(Key key) const { return keysPressed_[index(key)]; }
    // Down now, or pressed this frame.
    bool keyHeld(Key key) const { return keysHeld_[index(key)] || keysPressed_[index(key)]; }
    bool keyReleased(Key key) const { return keysReleased_[index(key)]; }

private:
    enum class EventKind { Down, Move, Up };
    struct Event {
        EventKind kind;
        int id;
        Vec2 position;
    };
    Touch* findTouch(int id);
    static size_t index(Key key) { return static_cast<size_t>(key); }
    void applyKeys();

    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    int primaryId_ = -1;
    Vec2 pointer_{0, 0};
    bool pressBegan_ = false;
    bool pressHeld_ = false;
    bool pressEnded_ = false;
    bool backQueued_ = false;
    bool backPressed_ = false;
    float wheelQueued_ = 0;
    float wheelDelta_ = 0;
    struct KeyEvent {
        Key key;
        bool down;
    };
    std::vector<KeyEvent> keyQueue_;
    std::bitset<keyCount> keysHeld_;
    std::bitset<keyCount> keysPressed_;
    std::bitset<keyCount> keysReleased_;
};

}  // namespace rt
