/*
 * Holds triangle geometry, checks edits to it, and builds boxes, quads and merged meshes. Setters
 * that can refuse test their input before moving it in. Colours, uvs and indices are measured
 * against the current positions, which is why the builders and combineMeshes set positions first
 * and triangles last. Changes to vertex data raise a revision, which MeshRenderer compares to tell
 * whether its placed copy still holds.
 */
#include "runtime/render/mesh.h"

#include <algorithm>

#include "runtime/core/log.h"

namespace rt {

namespace {

// A static list, because triangles() returns a reference that must outlive the call; a local one
// would dangle.
const std::vector<uint32_t>& noIndices() {
    static const std::vector<uint32_t> none;
    return none;
}

bool indicesFit(const std::vector<uint32_t>& indices, size_t vertexCount) {
    return std::all_of(indices.begin(), indices.end(), [&](uint32_t i) { return i < vertexCount; });
}

}  // namespace

void Mesh::setVertices(std::vector<Vec3> positions) {
    vertices_ = std::move(positions);
    ++revision_;
    // Attributes of the old length would no longer line up with the positions.
    if (!colors_.empty() && colors_.size() != vertices_.size()) colors_.clear();
    if (!uv_.empty() && uv_.size() != vertices_.size()) uv_.clear();
    // The whole list goes, not just the triangles past the end, and its slot stays so that later
    // sub-meshes keep their numbers. Going from 24 vertices to 8 keeps a list whose highest index
    // is 7 and empties one that names 8.
    for (size_t s = 0; s < subMeshes_.size(); ++s) {
        if (!indicesFit(subMeshes_[s], vertices_.size())) {
            logWarning("Mesh '", name, "': sub-mesh ", s, " named vertices past the new ", vertices_.size(),
                       "; its triangles were dropped");
            subMeshes_[s].clear();
        }
    }
    recalculateBounds();
}

bool Mesh::setColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != vertices_.size()) {
        logWarning("Mesh '", name, "': ", colors.size(), " colours for ", vertices_.size(), " vertices refused");
        return false;
    }
    colors_ = std::move(colors);
    ++revision_;
    return true;
}

bool Mesh::setUv(std::vector<Vec2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        logWarning("Mesh '", name, "': ", uv.size(), " uvs for ", vertices_.size(), " vertices refused");
        return false;
    }
    uv_ = std::move(uv);
    ++revision_;
    return true;
}

// Raising the count to 1 before the cast keeps a negative one from turning into a huge size_t.
void Mesh::setSubMeshCount(int count) { subMeshes_.resize(static_cast<size_t>(std::max(count, 1))); }

const std::vector<uint32_t>& Mesh::triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        logWarning("Mesh '", name, "': no sub-mesh ", subMesh);
        return noIndices();
    }
    return subMeshes_[static_cast<size_t>(subMesh)];
}

bool Mesh::setTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0) {
        logWarning("Mesh '", name, "': sub-mesh ", subMesh, " refused");
        return false;
    }
    if (indices.size() % 3 != 0) {
        logWarning("Mesh '", name, "': ", indices.size(), " indices are not whole triangles; refused");
        return false;
    }
    if (!indicesFit(indices, vertices_.size())) {
        logWarning("Mesh '", name, "': triangles name vertices past the ", vertices_.size(), " there are; refused");
        return false;
    }
    // Growing comes after the checks, so a refused list adds no sub-meshes. Setting sub-mesh 3 on
    // a mesh with one makes four, with 1 and 2 empty.
    if (subMesh >= subMeshCount()) setSubMeshCount(subMesh + 1);
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(indices);
    return true;
}

size_t Mesh::indexCount() const {
    size_t n = 0;
    for (const auto& s : subMeshes_) n += s.size();
    return n;
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out: for points between (2, 2, 2) and (3, 3,
    // 3), a zeroed start would put min at (0, 0, 0).
    bounds_ = {vertices_[0], vertices_[0]};
    for (const Vec3& p : vertices_) {
        bounds_.min = glm::min(bounds_.min, p);
        bounds_.max = glm::max(bounds_.max, p);
    }
}

void Mesh::clear() {
    vertices_.clear();
    colors_.clear();
    uv_.clear();
    subMeshes_.assign(1, {});
    // Counts on instead of returning to 0; otherwise a refilled mesh could reach a revision a
    // renderer has already placed, and the old vertices would pass as current.
    ++revision_;
    bounds_ = {};
}

std::shared_ptr<Mesh> Mesh::box(Vec3 size) {
    const Vec3 h = size * 0.5f;
    // Each face: its outward axis and the two in-plane axes its uvs run along.
    struct Face {
        Vec3 normal, u, v;
    };
    // In each row the cross product of u and v points against the normal, so the one index pattern
    // below winds all six faces alike. Keep that when changing a row.
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    std::vector<Vec3> positions;
    std::vector<Vec2> uv;
    std::vector<uint32_t> indices;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Face& f : faces) {
        const auto base = static_cast<uint32_t>(positions.size());
        for (const Vec2& c : corners) {
            // c * 2 - 1 turns 0 and 1 into -1 and 1, giving a corner that h then scales per axis.
            // For size (2, 4, 6), h is (1, 2, 3) and the +x face's first corner is (1, -1, -1) * h
            // = (1, -2, -3).
            positions.push_back((f.normal + f.u * (c.x * 2 - 1) + f.v * (c.y * 2 - 1)) * h);
            uv.push_back(c);
        }
        for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + i);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    mesh->setVertices(std::move(positions));
    mesh->setUv(std::move(uv));
    mesh->setTriangles(std::move(indices));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::quad(Vec2 size) {
    const Vec2 h = size * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    mesh->setVertices({{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}});
    mesh->setUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->setTriangles({0, 1, 2, 2, 3, 0});
    return mesh;
}

void combineMeshes(Mesh& out, std::span<const CombineInstance> instances, bool mergeSubMeshes) {
    bool anyColors = false, anyUv = false;
    size_t vertexTotal = 0;
    for (const CombineInstance& c : instances) {
        if (!c.mesh) continue;
        anyColors = anyColors || !c.mesh->colors().empty();
        anyUv = anyUv || !c.mesh->uv().empty();
        vertexTotal += c.mesh->vertexCount();
    }

    std::vector<Vec3> positions;
    std::vector<Color> colors;
    std::vector<Vec2> uv;
    std::vector<std::vector<uint32_t>> subMeshes;
    positions.reserve(vertexTotal);
    if (anyColors) colors.reserve(vertexTotal);
    if (anyUv) uv.reserve(vertexTotal);
    if (mergeSubMeshes) subMeshes.emplace_back();

    for (const CombineInstance& c : instances) {
        if (!c.mesh) continue;
        const Mesh& m = *c.mesh;
        // Indices shift by the vertices already taken: after a 24-vertex box, the next instance's
        // index 2 becomes 26.
        const auto base = static_cast<uint32_t>(positions.size());
        for (const Vec3& p : m.vertices()) positions.emplace_back(c.transform * Vec4(p, 1));
        if (anyColors) {
            // The white filler keeps colours as long as positions; otherwise setColors would
            // refuse the whole list.
            if (m.colors().empty()) colors.insert(colors.end(), m.vertexCount(), Color::white());
            else colors.insert(colors.end(), m.colors().begin(), m.colors().end());
        }
        if (anyUv) {
            if (m.uv().empty()) uv.insert(uv.end(), m.vertexCount(), Vec2(0));
            else uv.insert(uv.end(), m.uv().begin(), m.uv().end());
        }

        int first = 0, last = m.subMeshCount() - 1;
        if (c.subMesh != CombineInstance::allSubMeshes) {
            // The vertices are in by now and stay, so the bases of later instances still count
            // right.
            if (c.subMesh < 0 || c.subMesh >= m.subMeshCount()) {
                logWarning("combineMeshes: mesh '", m.name, "' has no sub-mesh ", c.subMesh, "; its triangles skipped");
                continue;
            }
            first = last = c.subMesh;
        }
        for (int s = first; s <= last; ++s) {
            std::vector<uint32_t>& into = mergeSubMeshes ? subMeshes.front() : subMeshes.emplace_back();
            for (uint32_t i : m.triangles(s)) into.push_back(base + i);
        }
    }

    // out is first changed here, after the instances have been read, so it may be one of them
    // itself.
    std::string name = std::move(out.name);
    out.clear();
    out.name = std::move(name);
    out.setVertices(std::move(positions));
    out.setColors(std::move(colors));
    out.setUv(std::move(uv));
    // Without merging, a call that takes no sub-mesh leaves subMeshes empty; the count still
    // becomes 1.
    out.setSubMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t s = 0; s < subMeshes.size(); ++s) out.setTriangles(std::move(subMeshes[s]), static_cast<int>(s));
}

}  // namespace rt
