#pragma once
// A scrolling background: moves its object by speed x direction every second (x and y apart,
// never z) and, when linked to the camera, the main camera with it. A looping background keeps
// its parts (the children with a renderer, ordered by x) in a row: the leftmost part, once it is
// both left of the camera and out of its view, moves to the right end of the row (its x becomes
// the last part's x plus the last part's width), so a few parts tile an endless strip.
//
// The parts are taken when it is first run; parts made later are not looped.
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace shell {

class animBack : public rt::Component {
public:
    rt::Vec2 speed{10, 10};       // world units per second, per axis
    rt::Vec2 direction{-1, 0};    // multiplies speed component-wise
    bool isLinkedToCamera = false;
    bool isLooping = false;
    std::vector<rt::ObjectId> backgroundPart;  // ordered by x, leftmost first

protected:
    void start() override;
    void update() override;

private:
    void recycle();
};

}  // namespace shell
