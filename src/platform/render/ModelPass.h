#pragma once

#include "platform/render/ModelShader.h"

#include <map>

/// The same triangles, with each distinct vertex once, in the order in which the triangles first name it.
Mesh<ModelVertex> WithoutRepeats(const Mesh<ModelVertex>& mesh);

/// Draws the lit models: one call for all the instances of a model, however their parts are posed.
class ModelPass {
public:
    ModelPass();

    /// `toClip` takes the world to the viewport's clip space.
    void Draw(const DrawList& list, const Mat4& toClip, const ShadowPass& shadows, FrameStats& stats);

private:
    struct UploadedModel {
        Handle<const Model> model;
        GlVertexArray layout;
        GlBuffer vertices, indices;
    };
    struct InstanceData {
        Color tint, flash;
        float firstPart, unlit;
        /// The rows of the matrix of a model of one part.
        std::array<Vec4, 3> rows;
    };

    void UploadParts(const DrawList& list);
    void UploadInstances(const DrawList& list);
    const UploadedModel& Upload(const Model& model);
    void DrawInstances(const Model& model, std::size_t first, std::size_t count, FrameStats& stats);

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
};
