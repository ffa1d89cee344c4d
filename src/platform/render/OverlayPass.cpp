/*
 * Blends three layers of coloured triangles over what the target already holds, in a fixed order.
 * The first two are hidden by nearer models, while the last ignores depth. All layers pass in turn
 * through the same two buffers, refilled before each call. The blend, cull and depth state stays
 * changed afterwards, so whoever draws next must set its own.
 */
#include "platform/render/OverlayPass.h"

#include <GLES3/gl3.h>

namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 viewMatrix;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inFalloff;
out vec4 color;
out vec2 falloff;

void main() {
    gl_Position = viewMatrix * vec4(position, 1);
    color = inColor;
    falloff = inFalloff;
}
)";

// Strength is 1 at a falloff of zero, 0.5625 at length 0.5, and 0 from length 1 outwards. Alpha
// fades along with the colour, as premultiplied blending needs.
constexpr std::string_view kFragmentShader = R"(
in vec4 color;
in vec2 falloff;
out vec4 result;

void main() {
    float strength = max(1.0 - dot(falloff, falloff), 0.0);
    result = color * (strength * strength);
}
)";

}  // namespace

OverlayPass::OverlayPass() : program(kVertexShader, kFragmentShader) {
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    SetFloatAttribute(0, 3, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    SetFloatAttribute(1, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
    SetFloatAttribute(2, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, falloff));
}

void OverlayPass::Draw(const DrawList& list, const Mat4& toClip, FrameStats& stats) const {
    program.Use();
    program.Set("viewMatrix", toClip);
    glBindVertexArray(layout.Id());
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Overlays that overlap must blend, not hide one another by depth.
    glDepthMask(GL_FALSE);
    DrawLayer(list.Layer(OverlayLayer::Ground), stats);
    DrawLayer(list.Layer(OverlayLayer::Air), stats);
    glDisable(GL_DEPTH_TEST);
    DrawLayer(list.Layer(OverlayLayer::OnTop), stats);
}

void OverlayPass::DrawLayer(const Overlay& layer, FrameStats& stats) const {
    const auto& [vertices, indices] = layer.Triangles();
    if (indices.empty()) return;
    vertexBuffer.Fill(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
    // The index buffer's binding belongs to the bound vertex array, so `Draw` binds the layout
    // first.
    indexBuffer.Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    stats.CountDraw(indices.size());
}
