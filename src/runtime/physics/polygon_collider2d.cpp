/*
 * Cuts the outline into convex pieces when it changes, and feeds those cached pieces, with
 * `offset` added, to the sink.
 */
#include "runtime/physics/polygon_collider2d.h"

#include <array>

#include "runtime/core/log.h"
#include "runtime/physics/polygon_decomposition.h"

namespace rt {

void PolygonCollider2D::rememberShape() {
    // Stored before the cut can fail, so a refused outline counts as built too.
    builtPoints_ = points;
    PolygonPieces cut = decomposeConvex(points);
    if (!cut.ok())
        logWarning("PolygonCollider2D on '", gameObject().name(), "': outline of ", points.size(),
                   " points refused (", cut.error, "); it has no shape");
    pieces_ = std::move(cut.pieces);
}

void PolygonCollider2D::buildShapes(const Affine2& toBody, ShapeSink& sink) const {
    std::array<Vec2, polygon_limits::maxPieceVertices> mapped;
    for (const auto& piece : pieces_) {
        const int n = static_cast<int>(piece.size());
        // `mapped` cannot overrun: decomposeConvex caps a piece at maxPieceVertices.
        for (int i = 0; i < n; ++i) mapped[i] = toBody.apply(piece[i] + offset);
        sink.addConvex(mapped.data(), n);
    }
}

}  // namespace rt
