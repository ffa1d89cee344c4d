/*
 * Bakes the models of an object tree into one mesh in the root's own space, which is then drawn
 * with the root's current transform.
 */
#include "platform/visual/StaticBatch.h"

#include "platform/visual/DrawList.h"
#include "platform/visual/ModelRenderer.h"

namespace {

void Merge(Model& merged, const SceneObject& object, const Transform& placement) {
    auto* renderer = object.Find<ModelRenderer>();
    if (renderer && renderer->IsEnabled() && renderer->material.tint.a >= 1 && renderer->GetModel().rig.empty()) {
        merged.Append(renderer->GetModel(), placement, renderer->material.tint);
        // The batch shows this model from now on; left enabled, it would be drawn twice.
        renderer->SetEnabled(false);
    }
    for (const auto& child : object.Children()) {
        // A child that is switched off takes its whole subtree out of the merge.
        if (child->IsActiveSelf()) Merge(merged, *child, placement * child->LocalTransform());
    }
}

}  // namespace

StaticBatch& StaticBatch::Combine(SceneObject& root) {
    auto merged = std::make_unique<Model>();
    Merge(*merged, root, {});
    merged->MeasureBounds();
    return root.Add<StaticBatch>(std::move(merged));
}

void StaticBatch::Draw(DrawList& list) const { list.AddModel(*merged, Object().WorldTransform().Matrix(), material); }
