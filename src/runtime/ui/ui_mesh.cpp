/*
 * Collects quads in call order and turns them into draw items. Rectangles and triangles all go
 * through addQuad, which maps local corners to screen pixels at once, so submit only copies
 * positions into vertices and cuts the list into runs of one texture.
 */
#include "runtime/ui/ui_mesh.h"

namespace rt {

void UiMesh::addQuad(const glm::mat3& toScreen, const Vec2 (&local)[4], const Vec2 (&uv)[4], Color color,
                     TextureId texture) {
    UiQuad& q = quads_.emplace_back();
    for (int i = 0; i < 4; ++i) {
        q.position[i] = applyAffine(toScreen, local[i]);
        q.uv[i] = uv[i];
    }
    q.color = Rgba8::from(color);
    q.texture = texture;
}

void UiMesh::addRect(const glm::mat3& toScreen, const Rect& local, const Rect& uv, Color color, TextureId texture) {
    const float x0 = local.x, y0 = local.y, x1 = local.x + local.width, y1 = local.y + local.height;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    addQuad(toScreen, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, color,
            texture);
}

void UiMesh::addTriangle(const glm::mat3& toScreen, Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC,
                         Color color, TextureId texture) {
    // The repeated corner gives the quad's second index triangle (c, c, a) no area, so only a, b,
    // c is drawn.
    addQuad(toScreen, {a, b, c, c}, {uvA, uvB, uvC, uvC}, color, texture);
}

void UiMesh::submit(RenderDevice& device) {
    if (quads_.empty()) return;
    vertices_.resize(quads_.size() * 4);
    for (size_t i = 0; i < quads_.size(); ++i) {
        const UiQuad& q = quads_[i];
        for (int k = 0; k < 4; ++k) vertices_[i * 4 + k] = {Vec3(q.position[k], 0.0f), q.uv[k], q.color};
    }
    size_t runStart = 0;
    while (runStart < quads_.size()) {
        // Only neighbouring quads are merged, which keeps the drawing order: textures A, A, B, A
        // give three draws.
        size_t runEnd = runStart + 1;
        while (runEnd < quads_.size() && quads_[runEnd].texture == quads_[runStart].texture) ++runEnd;
        const size_t count = runEnd - runStart;
        // Indices count from a run's first vertex, so one table serves every run and only its
        // missing tail is written. After a run of 3 quads, a run of 2 reuses the first 12 indices.
        if (quadIndices_.size() < count * 6) {
            const size_t have = quadIndices_.size() / 6;
            quadIndices_.resize(count * 6);
            for (size_t k = have; k < count; ++k) {
                const auto base = static_cast<uint32_t>(k * 4);
                const uint32_t pattern[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
                for (int j = 0; j < 6; ++j) quadIndices_[k * 6 + j] = pattern[j];
            }
        }
        DrawItem item;
        item.vertices = &vertices_[runStart * 4];
        item.vertexCount = static_cast<uint32_t>(count * 4);
        item.indices32 = quadIndices_.data();
        item.indexCount = static_cast<uint32_t>(count * 6);
        item.texture = quads_[runStart].texture;
        item.blend = BlendMode::Alpha;
        device.draw(item);
        runStart = runEnd;
    }
}

}  // namespace rt
