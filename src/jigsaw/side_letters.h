#pragma once
// How the generator decides each piece's four sides on a new board. Cells are visited row by row
// from the bottom, each row from the left. A border side is straight ("R"); an inner side facing
// a piece already made takes the opposite of that piece's letter; the right and the top side of
// an inner cell are drawn, right first, from {0, 1}: 1 gives "U", 0 gives "I". The two grids
// remember, for every cell, whether its right (top) side came out "I", which is what the next
// cell to the right (above) reads.
#include <cstddef>
#include <vector>

namespace rt {
class Random;
}

namespace jigsaw {

namespace side_letter {
inline constexpr char border = 'R';
inline constexpr char knob = 'U';
inline constexpr char socket = 'I';
}  // namespace side_letter

struct PieceSides {
    char left = side_letter::border, right = side_letter::border;
    char top = side_letter::border, bot = side_letter::border;

    bool isEdge() const { return left == side_letter::border || right == side_letter::border ||
                                 top == side_letter::border || bot == side_letter::border; }
};

// An n×n grid of flags indexed [x, y].
class ConnectorGrid {
public:
    ConnectorGrid() = default;
    explicit ConnectorGrid(int n) : n_(n), flags_(static_cast<size_t>(n) * n, false) {}
    bool get(int x, int y) const { return flags_[index(x, y)]; }
    void set(int x, int y, bool on) { flags_[index(x, y)] = on; }
    int size() const { return n_; }

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * n_ + x; }
    int n_ = 0;
    std::vector<bool> flags_;
};

// The sides of cell (x, y) of an n×n board; draws from `random` for its right and top sides.
// Call for the cells in the visiting order above.
PieceSides chooseSides(int x, int y, int n, ConnectorGrid& topConnector, ConnectorGrid& rightConnector,
                       rt::Random& random);

}  // namespace jigsaw
