#pragma once

#include "platform/render/ModelShader.h"

#include <map>

/// The same triangles, with each distinct vertex once, in the order in which the triangles first name it.
Mesh<ModelVertex> WithoutRepeats(const Mesh<ModelVertex>& mesh);

/// Where on the target the world goes, each as x, y, width and height in pixels: the viewport that clip space fills,
/// and the scissor's box, outside which nothing is drawn.
struct DrawnArea {
    glm::ivec4 viewport, scissor;

    bool operator==(const DrawnArea&) const = default;
};

/// Draws the lit models: one call for all the instances of a model, however their parts are posed. It expects faces
/// that wind clockwise to be the front ones, and back faces to be culled.
class ModelPass {
public:
    ModelPass();

    /// `toClip` takes the world to the viewport's clip space.
    void Draw(const DrawList& list, const Mat4& toClip, const DrawnArea& area, const ShadowPass& shadows,
              FrameStats& stats);

private:
    struct UploadedModel {
        Handle<const Model> model;
        GlVertexArray layout;
        GlBuffer vertices, indices;
        /// Of a still model drawn alone on the software driver: the triangles that can show, of those sent, and the
        /// view, the model's place and the area that they were last picked for.
        GlBuffer shown;
        std::size_t shownCount = 0;
        /// The indices sent, for a model of one part.
        std::vector<std::uint32_t> sentIndices;
        Viewpoint shownFrom{.aspect = 0};
        Mat4 shownFor{0};
        DrawnArea shownIn{};
    };
    struct InstanceData {
        Color tint, flash;
        float firstPart, unlit;
        /// The rows of the matrix of a model of one part.
        std::array<Vec4, 3> rows;
    };

    void UploadParts(const DrawList& list);
    void UploadInstances(const DrawList& list);
    UploadedModel& Upload(const Model& model);
    void DrawInstances(const Model& model, std::size_t first, std::size_t count, FrameStats& stats);
    /// Picks the triangles of a still model that may face the camera and reach the drawn area, unless those last
    /// picked still hold.
    void PickShown(UploadedModel& upload, const Mat4& placement);

    bool drawsInSoftware;
    /// By `Material::receivesShadows`, then by whether the model has one part.
    std::array<std::array<ModelShader, 2>, 2> shaders{
        {{ModelShader{false, false}, ModelShader{false, true}}, {ModelShader{true, false}, ModelShader{true, true}}}};
    GlTexture partTexture;
    GlBuffer instanceBuffer;
    std::map<const Model*, UploadedModel> uploaded;
    /// The frame's instances in the order in which they are drawn.
    std::vector<const DrawList::Instance*> order;
    std::vector<InstanceData> instanceData;
    std::vector<Vec4> partRows;
    /// What this frame's draw was given.
    struct {
        const DrawList* list = nullptr;
        Mat4 toClip{1};
        DrawnArea area{};
    } frame;
    /// While triangles are picked.
    std::vector<Vec3> worldPoints;
    std::vector<std::uint32_t> shownIndices;
};
