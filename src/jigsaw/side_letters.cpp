/*
 * Picks a piece's letters by drawing its right and top sides and answering what its left and lower
 * neighbours drew.
 */
#include "jigsaw/side_letters.h"

#include "runtime/core/random.h"

namespace jigsaw {

using namespace side_letter;

PieceSides chooseSides(int x, int y, int n, ConnectorGrid& topConnector, ConnectorGrid& rightConnector,
                       rt::Random& random) {
    PieceSides sides;
    if (x > 0) sides.left = rightConnector.get(x - 1, y) ? knob : socket;
    if (x < n - 1) {
        const bool drawnKnob = random.range(0, 2) == 1;
        sides.right = drawnKnob ? knob : socket;
        // A draw of 0 makes this side a socket and stores true, so cell (x + 1, y) gets a knob.
        rightConnector.set(x, y, !drawnKnob);
    }
    if (y < n - 1) {
        const bool drawnKnob = random.range(0, 2) == 1;
        sides.top = drawnKnob ? knob : socket;
        topConnector.set(x, y, !drawnKnob);
    }
    if (y > 0) sides.bot = topConnector.get(x, y - 1) ? knob : socket;
    return sides;
}

}  // namespace jigsaw
