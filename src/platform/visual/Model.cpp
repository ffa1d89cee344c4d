/*
 * Looks up parts and sockets by name, and adds geometry to a model in code. Merged models and
 * quads both end up in the root part, with the shadow mesh filled alongside the visible one. The
 * bounds do not follow these additions by themselves; they are measured from the finished mesh.
 */
#include "platform/visual/Model.h"

namespace {

/// Copies the vertices through `convert`, and the triangles that `keep` accepts.
template <class Vertex>
void AppendMesh(Mesh<Vertex>& to, const Mesh<Vertex>& from, auto convert, auto keep) {
    // The indices of `from` count from its own first vertex, so they are shifted past the vertices
    // already in `to`.
    const auto first = std::uint32_t(to.vertices.size());
    for (const Vertex& vertex : from.vertices) to.vertices.push_back(convert(vertex));
    for (std::size_t i = 0; i < from.indices.size(); i += 3) {
        const std::uint32_t a = first + from.indices[i], b = first + from.indices[i + 1],
                            c = first + from.indices[i + 2];
        const Vec3 corner = to.vertices[a].position;
        // Taken from the converted corners, so `keep` judges the face as it lies after placement.
        // Vertices of rejected triangles stay in the list unused.
        const Vec3 normal = glm::cross(to.vertices[b].position - corner, to.vertices[c].position - corner);
        if (keep(NormalizedOrZero(normal))) to.indices.insert(to.indices.end(), {a, b, c});
    }
}

}  // namespace

int Model::FindPart(std::string_view partName) const {
    const auto found = std::ranges::find(parts, partName, &Part::name);
    return found == parts.end() ? -1 : int(found - parts.begin());
}

const Model::Socket* Model::FindSocket(std::string_view socketName) const {
    const auto found = std::ranges::find(sockets, socketName, &Socket::name);
    return found == sockets.end() ? nullptr : &*found;
}

void Model::Append(const Model& other, const Transform& placement, Color tint) {
    const auto place = [&](const ModelVertex& vertex) {
        // Dividing the normal by the scale before rotating keeps it perpendicular to its face when
        // the axes are scaled differently. The tint leaves the fourth component, the glow, as it
        // was.
        return ModelVertex{placement.Apply(vertex.position),
                           placement.rotation * NormalizedOrZero(vertex.normal / placement.scale),
                           vertex.color * Vec4{tint.r, tint.g, tint.b, 1}, 0};
    };
    const auto placeShadow = [&](const ShadowVertex& vertex) {
        return ShadowVertex{placement.Apply(vertex.position), 0};
    };
    // Drops faces that point within about 32 degrees of straight down; steeper undersides and
    // walls stay.
    const auto canBeSeen = [](Vec3 normal) { return normal.y > -0.85f; };
    AppendMesh(mesh, other.mesh, place, canBeSeen);
    AppendMesh(shadow, other.shadow, placeShadow, canBeSeen);
}

void Model::AddQuad(const std::array<Corner, 4>& corners, float glow, bool castsShadow) {
    const auto addTriangles = [](auto& to) {
        const auto first = std::uint32_t(to.vertices.size());
        to.indices.insert(to.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    // The cross product of the diagonals gives one normal for the whole face, even if the corners
    // are not quite level with each other. A face without area gives no direction and is skipped.
    const Vec3 normal = NormalizedOrZero(
        glm::cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position));
    if (normal == Vec3{0}) return;
    // Must come before the corners are pushed, since the triangles start at the current vertex
    // count.
    addTriangles(mesh);
    if (castsShadow) addTriangles(shadow);
    for (const auto& [position, color] : corners) {
        mesh.vertices.push_back({position, normal, {color.r, color.g, color.b, glow}, 0});
        if (castsShadow) shadow.vertices.push_back({position, 0});
    }
}

void Model::MeasureBounds() {
    // An empty mesh leaves the bounds as they were.
    if (mesh.vertices.empty()) return;
    Vec3 low = mesh.vertices.front().position, high = low;
    for (const ModelVertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Stored as centre and half size: a model from 0 to 2 in y gets 1 and 1.
    bounds = {(low + high) / 2.0f, (high - low) / 2.0f};
}
