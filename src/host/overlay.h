#pragma once
// What a host draws over the game and the input it takes before the game does: the simulated
// phone's ads, dialogs, flash and jolt. The window asks the host for this interface (hosts
// without anything to show do not have it) and, each frame:
//
//   - offers every pointer event to it first, in game pixels (origin lower left, y up, as
//     rt::Input takes them); an event it takes (returns true for) must not reach the game;
//   - offers the back key to it first, likewise;
//   - after the App's step, shifts the game's viewport by jolt() and draws the scene, then calls
//     draw() inside the same frame, with that viewport, after everything the game drew.
//
// A pointer whose press the overlay took belongs to the overlay until it lifts. A press the game
// took keeps belonging to the game: its lift still goes to the game, so the game never holds a
// pointer that was let go, but its moves are held back while a card covers the game.
#include "runtime/core/math.h"

namespace rt {
class RenderDevice;
}

namespace host {

class Overlay {
public:
    virtual ~Overlay() = default;

    virtual bool pointerDown(int pointer, rt::Vec2 gamePixels) = 0;
    virtual bool pointerMove(int pointer, rt::Vec2 gamePixels) = 0;
    virtual bool pointerUp(int pointer, rt::Vec2 gamePixels) = 0;
    virtual bool backKey() = 0;

    // Draws into the device's current frame (between beginFrame and endFrame, outside any pass).
    // `gameViewport` is where the game's picture is, drawable pixels, origin lower left; the
    // overlay lays itself out in it, one game pixel to a drawable pixel.
    virtual void draw(rt::RenderDevice& device, rt::Rect gameViewport) = 0;

    // How far to shift the game's picture now, drawable pixels (a phone's jolt); zero at rest.
    virtual rt::Vec2 jolt() const = 0;
};

}  // namespace host
