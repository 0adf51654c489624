#include "content/jigsaw/jigsaw_piece_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "runtime/core/color.h"
#include "runtime/core/log.h"

namespace content::piece_shapes {

namespace {

using rt::Vec2;

struct Cubic {
    Vec2 p0, p1, p2, p3;
};

// The left half of the knob, left to right, from the start of the left shoulder to the top of the
// head; y is the height above the side. The right half is its mirror image. Tangents line up at
// every joint (shoulder -> neck -> head side -> head top), and the control points were tuned to
// keep every bend's radius near 0.04 units or more: the shaded band is 0.03 wide, and a tighter
// bend would fold its inner edge, on the knob's head for 'U' and on the socket's mouth for 'I'.
// They follow the dimensions in shape_constants (neck at +-0.09, head at +-0.16, top at 0.21).
constexpr std::array<Cubic, 3> knobHalf = {{
    {{-0.24f, 0.0f}, {-0.16f, 0.0f}, {-0.09f, 0.0f}, {-0.09f, 0.055f}},     // shoulder into the neck
    {{-0.09f, 0.055f}, {-0.09f, 0.11f}, {-0.16f, 0.098f}, {-0.16f, 0.153f}}, // neck out to the head
    {{-0.16f, 0.153f}, {-0.16f, 0.21f}, {-0.082f, 0.21f}, {0.0f, 0.21f}},    // round over the head
}};
static_assert(knobHalf[2].p3.y == shape_constants::knobHeight);
static_assert(-2.0f * knobHalf[0].p3.x == shape_constants::knobNeckWidth);
static_assert(-2.0f * knobHalf[1].p3.x == shape_constants::knobHeadWidth);
static_assert(-2.0f * knobHalf[0].p0.x == shape_constants::knobBaseWidth);
// Samples per curve: the head bends hardest, the shoulder least. 29 points over the whole knob
// stay smooth at ~100 px per cell without loading the per-frame vertex work of a 15x15 board.
constexpr std::array<int, 3> knobHalfSteps = {4, 5, 5};

Vec2 pointOn(const Cubic& c, float t) {
    const float u = 1.0f - t;
    return u * u * u * c.p0 + 3.0f * u * u * t * c.p1 + 3.0f * u * t * t * c.p2 + t * t * t * c.p3;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::vector<Vec2> knobOutline() {
    constexpr float edge = shape_constants::halfCell;
    std::vector<Vec2> half;
    half.push_back(knobHalf[0].p0);
    for (size_t s = 0; s < knobHalf.size(); ++s)
        for (int k = 1; k <= knobHalfSteps[s]; ++k)
            half.push_back(pointOn(knobHalf[s], static_cast<float>(k) / static_cast<float>(knobHalfSteps[s])));

    std::vector<Vec2> outline;
    outline.reserve(2 * half.size() + 1);
    outline.push_back({-edge, edge});
    for (Vec2 p : half) outline.push_back({p.x, edge + p.y});
    // Mirrored by negation, not resampled, so the knob is symmetric to the last bit.
    for (size_t i = half.size() - 1; i-- > 0;) outline.push_back({-half[i].x, edge + half[i].y});
    outline.push_back({edge, edge});
    return outline;
}

// The socket is the knob of the neighbour, seen from this side of the shared edge. Building it by
// that mapping (rather than from its own curves) is what makes the two interlock exactly.
std::vector<Vec2> socketOutline() {
    const std::vector<Vec2> knob = knobOutline();
    std::vector<Vec2> outline;
    outline.reserve(knob.size());
    for (size_t i = knob.size(); i-- > 0;) outline.push_back({-knob[i].x, 1.0f - knob[i].y});
    return outline;
}

std::vector<Vec2> straightOutline() {
    constexpr float edge = shape_constants::halfCell;
    return {{-edge, edge}, {edge, edge}};
}

// The band's inner edge: each outline point moved into the piece by the band width. Travelling
// left to right the piece lies to the right, so the inward normal of a direction d is (d.y, -d.x).
// Interior points take the mitre of their two segments so the band keeps its width through bends;
// the ends sit on the diagonals to the centre, where the neighbouring wedge's band ends too.
std::vector<Vec2> innerEdge(const std::vector<Vec2>& outline) {
    constexpr float w = shape_constants::bandWidth;
    constexpr float edge = shape_constants::halfCell;
    const size_t n = outline.size();
    std::vector<Vec2> inner(n);
    inner.front() = {-edge + w, edge - w};
    inner.back() = {edge - w, edge - w};
    for (size_t i = 1; i + 1 < n; ++i) {
        const Vec2 d0 = glm::normalize(outline[i] - outline[i - 1]);
        const Vec2 d1 = glm::normalize(outline[i + 1] - outline[i]);
        const Vec2 n0{d0.y, -d0.x};
        const Vec2 n1{d1.y, -d1.x};
        const Vec2 mitre = glm::normalize(n0 + n1);
        inner[i] = outline[i] + mitre * (w / glm::dot(mitre, n0));
    }
    return inner;
}

float minAngleCos(Vec2 a, Vec2 b, Vec2 c) {
    // The largest cosine among the three corners belongs to the smallest angle.
    auto cosAt = [](Vec2 p, Vec2 q, Vec2 r) { return glm::dot(glm::normalize(q - p), glm::normalize(r - p)); };
    return std::max({cosAt(a, b, c), cosAt(b, c, a), cosAt(c, a, b)});
}

// Ear clipping of a simple counter-clockwise polygon given as indices into `points`. Of all the
// ears available it cuts the one with the widest smallest angle, which keeps slivers out of the
// long thin parts of the wedge. Appends the triangles to `out`; false (logged) if the polygon
// had no ear left, which only a broken outline can cause.
bool earClip(const std::vector<Vec2>& points, std::vector<uint32_t> ring, std::vector<uint32_t>& out) {
    constexpr float minTwiceArea = 1e-7f;  // square world units; anything flatter is no triangle
    constexpr float onEdge = 1e-6f;        // a point this close to an ear counts as inside it
    while (ring.size() >= 3) {
        const size_t n = ring.size();
        size_t best = n;
        float bestCos = 2.0f;
        for (size_t i = 0; i < n; ++i) {
            const Vec2 a = points[ring[(i + n - 1) % n]];
            const Vec2 b = points[ring[i]];
            const Vec2 c = points[ring[(i + 1) % n]];
            if (cross(b - a, c - b) <= minTwiceArea) continue;
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                const Vec2 p = points[ring[j]];
                blocked = cross(b - a, p - a) >= -onEdge && cross(c - b, p - b) >= -onEdge &&
                          cross(a - c, p - c) >= -onEdge;
            }
            if (blocked) continue;
            const float cosine = minAngleCos(a, b, c);
            if (cosine < bestCos) {
                bestCos = cosine;
                best = i;
            }
        }
        if (best == n) {
            rt::logError("Jigsaw piece shape: no ear left among ", n, " outline points; the wedge has a hole");
            return false;
        }
        out.push_back(ring[(best + n - 1) % n]);
        out.push_back(ring[best]);
        out.push_back(ring[(best + 1) % n]);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return true;
}

// Vertices: the outline (shaded), then the band's inner edge (white), then the centre (white).
rt::MeshPtr wedgeMesh(const std::vector<Vec2>& outline, const char* name) {
    const std::vector<Vec2> inner = innerEdge(outline);
    const size_t n = outline.size();
    const auto innerIndex = [n](size_t i) { return static_cast<uint32_t>(n + i); };
    const auto centreIndex = static_cast<uint32_t>(2 * n);

    std::vector<Vec2> points(outline);
    points.insert(points.end(), inner.begin(), inner.end());
    points.push_back({0.0f, 0.0f});

    std::vector<uint32_t> triangles;
    triangles.reserve(3 * (2 * (n - 1) + n));
    // The band, one quad per outline segment, cut along its shorter diagonal.
    for (size_t i = 0; i + 1 < n; ++i) {
        const auto o0 = static_cast<uint32_t>(i), o1 = static_cast<uint32_t>(i + 1);
        const uint32_t i0 = innerIndex(i), i1 = innerIndex(i + 1);
        if (glm::distance(points[o0], points[i1]) <= glm::distance(points[o1], points[i0]))
            triangles.insert(triangles.end(), {i0, i1, o0, i1, o1, o0});
        else
            triangles.insert(triangles.end(), {i0, o1, o0, i0, i1, o1});
    }
    // Inside the band: centre, then the inner edge right to left, is counter-clockwise.
    std::vector<uint32_t> ring;
    ring.reserve(n + 1);
    ring.push_back(centreIndex);
    for (size_t i = n; i-- > 0;) ring.push_back(innerIndex(i));
    earClip(points, std::move(ring), triangles);

    std::vector<rt::Vec3> positions;
    positions.reserve(points.size());
    for (Vec2 p : points) positions.push_back({p.x, p.y, 0.0f});
    constexpr float shade = shape_constants::bandShade;
    std::vector<rt::Color> colors(points.size(), rt::Color::white());
    for (size_t i = 0; i < n; ++i) colors[i] = {shade, shade, shade, 1.0f};

    auto mesh = std::make_shared<rt::Mesh>();
    mesh->name = name;
    mesh->setVertices(std::move(positions));
    mesh->setColors(std::move(colors));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

bool knownKind(char kind) { return kind == 'R' || kind == 'U' || kind == 'I'; }

char checkedKind(char kind) {
    if (knownKind(kind)) return kind;
    rt::logWarning("Jigsaw piece shape: unknown side letter '", kind, "' (code ", static_cast<int>(kind),
                   "); drawing it straight");
    return 'R';
}

// Sine and cosine with exact quarter turns, so that turned wedges meet their neighbours on the
// very same vertices instead of a float's breadth apart.
Vec2 cosSin(float degrees) {
    const float quarters = degrees / 90.0f;
    if (std::abs(quarters) < 1e6f && quarters == std::round(quarters)) {
        switch (((static_cast<int>(quarters) % 4) + 4) % 4) {
            case 0: return {1.0f, 0.0f};
            case 1: return {0.0f, 1.0f};
            case 2: return {-1.0f, 0.0f};
            default: return {0.0f, -1.0f};
        }
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

rt::MeshPtr topU() { return wedgeMesh(knobOutline(), "jigsaw top U"); }
rt::MeshPtr topI() { return wedgeMesh(socketOutline(), "jigsaw top I"); }
rt::MeshPtr topR() { return wedgeMesh(straightOutline(), "jigsaw top R"); }


rt::MeshPtr topFor(char kind) {
    switch (checkedKind(kind)) {
        case 'U': return topU();
        case 'I': return topI();
        default: return topR();
    }
}

std::vector<rt::Vec2> topOutline(char kind) {
    switch (checkedKind(kind)) {
        case 'U': return knobOutline();
        case 'I': return socketOutline();
        default: return straightOutline();
    }
}

rt::Vec2 turned(rt::Vec2 p, float degrees) {
    const Vec2 cs = cosSin(degrees);
    return {p.x * cs.x - p.y * cs.y, p.x * cs.y + p.y * cs.x};
}


}  // namespace content::piece_shapes
