#pragma once

#include "platform/visual/Model.h"
#include "platform/visual/Pose.h"
#include "platform/visual/Visual.h"

/// Shows a model at its object. An `Animator` on the same object poses its parts.
///
///     auto& body = object.AddChild("Model");
///     auto& renderer = body.Add<ModelRenderer>(model);
///     auto& animator = body.Add<Animator>(rigs.For(model));
///     SceneObject& turret = renderer.PartObject("turret");
class ModelRenderer final : public Visual {
public:
    explicit ModelRenderer(const Model& inModel, Material inMaterial = {});

    const Model& GetModel() const { return model; }

    /// A descendant object at the part's pivot, made on first use: turn, move or scale it and the part follows,
    /// with its animation on top. When the model has no such part, the object moves the whole model.
    SceneObject& PartObject(std::string_view part);
    /// A descendant object at the socket, made on first use. It follows the part objects above it, but not the
    /// animation. When the model has no such socket, it is at the model's centre.
    SceneObject& SocketObject(std::string_view socket);

    void SetPoser(Handle<IPoser> value) { poser = value; }

    void Draw(DrawList& list) const override;

private:
    SceneObject& ObjectOfPart(int part);

    const Model& model;
    Handle<IPoser> poser;
    /// By part; empty until one is asked for.
    std::vector<Handle<SceneObject>> partObjects;
};
