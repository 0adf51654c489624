#pragma once
// The side meshes jigsaw pieces are assembled from. A piece is one cell of the board, one world
// unit wide, centred on its own origin in the x-y plane (z = 0, y up); its body spans -0.5 ... 0.5
// on x and y. It is made of four wedges, one per side, each the region between the centre, the
// side's two corners and the side's outline. Only the TOP wedge is built; the right, bottom and
// left wedges are the same meshes turned about z by sideTurnDegrees.
//
// Side kinds, as the board letters them: 'R' straight (the board's border), 'U' a knob sticking
// out of the cell, 'I' a socket cut into it. The socket is the knob's exact counterpart: the knob
// outline seen across the shared edge, (x, y) -> (-x, 1 - y), is the socket outline point for point,
// so neighbouring pieces interlock with no gap and no overlap.
//
// Every mesh: one sub-mesh of counter-clockwise triangles (x right, y up), no uvs (the generator
// sets them from positions), and a colour per vertex: white, except the outer edge of a thin band
// along the side's outline, which is shaded grey so that pieces read as pieces on any picture
// (colours multiply the picture). The band ends on the diagonals at (-0.5 + w, 0.5 - w) and
// (0.5 - w, 0.5 - w), so neighbouring wedges' bands meet there exactly.
//
// Each call builds a fresh mesh that the caller owns and may change; building is cheap (a few
// dozen vertices) but not free, so build the three once per board and share them.
#include <vector>

#include "runtime/core/math.h"
#include "runtime/render/mesh.h"

namespace content::piece_shapes {

namespace shape_constants {
constexpr float halfCell = 0.5f;          // world units, from the piece centre to a straight side
constexpr float knobHeight = 0.21f;       // world units the knob rises past its side (the socket's depth)
constexpr float knobHeadWidth = 0.32f;    // world units, the knob's widest, across its round head
constexpr float knobNeckWidth = 0.18f;    // world units, the knob's narrowest, between shoulders and head
constexpr float knobBaseWidth = 0.48f;    // world units of the side the knob's shoulders take up
constexpr float bandWidth = 0.03f;        // world units, the shaded rim along the outline
constexpr float bandShade = 0.55f;        // grey of the rim's outer edge (multiplies the picture)
// The farthest any vertex of any side lies from the piece centre along x or y (world units).
constexpr float reach = halfCell + knobHeight;
}  // namespace shape_constants

// Which wedge of a piece; indexes sideTurnDegrees.
namespace side_index {
constexpr int top = 0;
constexpr int right = 1;
constexpr int bottom = 2;
constexpr int left = 3;
}  // namespace side_index

// Degrees about z (positive turns counter-clockwise) that carry the top wedge onto each side:
// top, right, bottom, left.
inline constexpr float sideTurnDegrees[4] = {0.0f, -90.0f, 180.0f, 90.0f};

// The top wedge of each kind.
rt::MeshPtr topU();
rt::MeshPtr topI();
rt::MeshPtr topR();
// By letter ('R', 'U' or 'I'); any other letter is logged and gives the straight side, so a bad
// saved layout still draws a whole piece.
rt::MeshPtr topFor(char kind);

// The top side's outer outline, left to right from (-0.5, 0.5) to (0.5, 0.5): the points the
// band's shaded edge runs through. Same letters and fallback as topFor.
std::vector<rt::Vec2> topOutline(char kind);

// `p` turned about the origin by `degrees` (counter-clockwise for positive degrees).
rt::Vec2 turned(rt::Vec2 p, float degrees);


}  // namespace content::piece_shapes
