#pragma once
// One moving slab of Stack: it slides between the two ends of its path above the slab below; the
// player's tap (read each frame, judged at the next fixed step) stops it, and it is judged by its
// offset from the slab below in that slab's widths: a miss when it is a whole width or more off
// along the axis it slides on, perfect within 0.025 on both axes, otherwise the overhang is cut
// off as a piece that falls. The slab then stays as the tower's new top; this script goes once its
// last delayed call has run.
//
// Operations by name: the delayed calls "GenerateNext", "GenerateNextIfCenter", "KillFallOff",
// "GameOver"; "cameraBack".
#include "runtime/core/color.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {
class MeshRenderer;
}

namespace minigames {

// How a tap at local offset (x, z) from the slab below is judged, for a slab sliding along x
// (`alongX`) or z.
enum class Placement { Miss, Perfect, Cut };
Placement judgePlacement(float x, float z, bool alongX);

// The cut along the sliding axis for an offset d: the slab keeps k of its width, centred at
// `slabAt`; the piece of width 1 - k falls from `pieceAt`.
struct Cut {
    float k = 1;
    float slabAt = 0;
    float pieceAt = 0;
};
Cut cutAt(float d);

class CubeScript : public rt::Component {
public:
    rt::ObjectId firstTarget, secondTarget;  // the two ends of the path
    rt::ObjectId target;                     // the end it heads for
    rt::MeshRenderer* thisMesh = nullptr;
    rt::Color leftColor, topColor, rightColor;
    bool move = false;      // it is sliding
    bool scaleInX = true;   // it slides along x (true) or z
    bool canClick = false;  // the tap is still to come
    rt::ObjectId fallOff;   // its cut-off piece
    int fallOffRenderOreder = 0;

    void GenerateNext();
    void GenerateNextIfCenter();
    void KillFallOff();
    void GameOver();
    // Paints `cube` in this slab's three shades.
    void SetFallofColor(rt::GameObject& cube);
    void cameraBack();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    void slide();
    void judge();
    void miss(float x, float z);
    void perfect();
    void cut(float d);
    void removeSelf();

    bool pressQueued_ = false;
};

}  // namespace minigames
