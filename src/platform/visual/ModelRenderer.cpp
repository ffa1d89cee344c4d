/*
 * Draws a model by writing one matrix for each of its parts into a draw list, combining scene
 * objects with animation. Part objects are made on demand as a tree that mirrors the parts, and
 * Draw reads their local transforms back. Pivots are in model space, so the offset between two
 * objects is the difference of their pivots.
 */
#include "platform/visual/ModelRenderer.h"

#include "platform/visual/DrawList.h"

#include <glm/ext/matrix_transform.hpp>

ModelRenderer::ModelRenderer(const Model& inModel, Material inMaterial) : model(inModel) { material = inMaterial; }

SceneObject& ModelRenderer::PartObject(std::string_view part) {
    return ObjectOfPart(std::max(model.FindPart(part), 0));
}

SceneObject& ModelRenderer::SocketObject(std::string_view socket) {
    const Model::Socket* found = model.FindSocket(socket);
    const int part = found ? found->part : 0;
    SceneObject& holder = ObjectOfPart(part);
    if (SceneObject* made = holder.FindChild(socket)) return *made;
    const Vec3 position = found ? found->position : model.bounds.centre;
    return holder.AddChild(std::string{socket}, position - model.parts[part].pivot);
}

SceneObject& ModelRenderer::ObjectOfPart(int part) {
    partObjects.resize(model.parts.size());
    if (!partObjects[part]) {
        const auto& [name, parent, pivot] = model.parts[part];
        // The recursion makes the parent's object first. Pivots at heights 1 and 1.5 then give
        // this one a local height of 0.5.
        partObjects[part] = parent < 0 ? Object().AddChild(name)
                                       : ObjectOfPart(parent).AddChild(name, pivot - model.parts[parent].pivot);
    }
    return *partObjects[part];
}

void ModelRenderer::Draw(DrawList& list) const {
    if (material.tint.a <= 0) return;
    const Mat4 placement = Object().WorldTransform().Matrix();
    const std::span<Mat4> matrices = list.AddModel(model, placement, material);
    if (!poser && partObjects.empty()) return;

    // A part reads the finished matrix of its parent, so parents must come before their children
    // in model.parts.
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        const auto& [name, parent, pivot] = model.parts[i];
        const bool moved = i < partObjects.size() && partObjects[i];
        const Pose pose = poser ? poser->PoseOfPart(i) : Pose{};
        // A part at rest goes where its parent goes; one with no parent is already at the placement.
        if (!moved && pose == Pose{}) {
            if (parent >= 0) matrices[i] = matrices[parent];
            continue;
        }
        Transform joint{pivot};
        if (moved) {
            joint = partObjects[i]->LocalTransform();
            if (parent >= 0) joint.position += model.parts[parent].pivot;
        }
        if (pose != Pose{}) joint = joint * Transform{pose.move, EulerRotation(pose.turn), pose.scale};
        // Read from the right: the pivot moves to the origin, the joint turns and places it, then
        // the parent's matrix applies. Without the shift by -pivot the part would turn about the
        // model's origin.
        matrices[i] = (parent < 0 ? placement : matrices[parent]) * glm::translate(joint.Matrix(), -pivot);
    }
}
