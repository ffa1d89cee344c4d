#pragma once

#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/scene/Transform.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Triangles, each clockwise when seen from outside.
template <class Vertex>
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct ModelVertex {
    Vec3 position;
    Vec3 normal;
    /// Red, green, blue, and how much it shines by itself.
    Vec4 color;
    std::uint32_t part;
};

struct ShadowVertex {
    Vec3 position;
    std::uint32_t part;
};

/// A vertex-coloured shape in rigid parts that can be posed. It faces +z and stands on y = 0. All positions,
/// pivots included, are in the model's space at rest.
struct Model final : Tracked {
    struct Part {
        std::string name;
        /// Always an earlier part; -1 for the root.
        int parent;
        Vec3 pivot;
    };
    struct Socket {
        std::string name;
        int part;
        Vec3 position;
    };
    struct Corner {
        Vec3 position;
        Color color;
    };

    std::string name;
    /// The rig that animates it; empty for a model that stands still.
    std::string rig;
    std::vector<Part> parts{{"root", -1, Vec3{0}}};
    std::vector<Socket> sockets;
    Mesh<ModelVertex> mesh;
    /// The same form with far fewer triangles.
    Mesh<ShadowVertex> shadow;
    Bounds bounds;

    /// The index of the first part of that name, or -1.
    int FindPart(std::string_view partName) const;
    const Socket* FindSocket(std::string_view socketName) const;
    /// The height of its highest point: where a bar goes.
    float Top() const { return bounds.Max().y; }

    // For models made in code, before they are first drawn. Call `MeasureBounds` after the last addition.

    /// Merges another model into the root part, leaving out the faces that look at the ground.
    void Append(const Model& other, const Transform& placement, Color tint = kWhite);
    /// A face whose corners run clockwise.
    void AddQuad(const std::array<Corner, 4>& corners, float glow = 0, bool castsShadow = false);
    void MeasureBounds();
};
