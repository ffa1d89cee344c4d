#include "platform/render/ShadowPass.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_access.hpp>

namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 sunMatrix;
layout(location = 0) in vec3 position;
void main() { gl_Position = sunMatrix * vec4(position, 1); }
)";

/// One triangle over the whole map, wound clockwise, whose pixels take their depth from the map of what stands still.
constexpr std::string_view kCopyVertexShader = R"(
void main() { gl_Position = vec4(vec2(gl_VertexID / 2, gl_VertexID % 2) * 4.0 - 1.0, 0, 1); }
)";

constexpr std::string_view kCopyFragmentShader = R"(
uniform highp sampler2D still;
void main() { gl_FragDepth = texelFetch(still, ivec2(gl_FragCoord.xy), 0).r; }
)";

bool CastsShadow(const Material& material) { return !material.unlit && material.tint.a >= 0.5f; }

}  // namespace

ShadowPass::DepthMap::DepthMap() {
    texture.Configure(GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
}

ShadowPass::ShadowPass()
    : drawsInSoftware(DrawsInSoftware()),
      program(kVertexShader, "void main() {}"),
      copyProgram(kCopyVertexShader, kCopyFragmentShader) {
    // The copy reads depths as they are, not compared.
    glSamplerParameteri(plainDepth.Id(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(plainDepth.Id(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(plainDepth.Id(), GL_TEXTURE_COMPARE_MODE, GL_NONE);
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    SetFloatAttribute(0, 3, sizeof(Vec3), 0);
}

void ShadowPass::Draw(const DrawList& list, FrameStats& stats) {
    Aim(list);
    program.Use();
    program.Set("sunMatrix", sunMatrix);
    glBindVertexArray(layout.Id());
    glViewport(0, 0, kSize, kSize);

    Describe(list, stillNow);
    const bool hasStill = !stillNow.models.empty();
    if (hasStill && stillNow != stillDrawn) {
        Gather(list, true);
        glBindFramebuffer(GL_FRAMEBUFFER, stillMap.framebuffer.Id());
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(stats);
        std::swap(stillDrawn, stillNow);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer.Id());
    if (hasStill) {
        CopyStillMap(stats);
        // The driver's threads fill the copy while ours gathers the moving casters.
        if (drawsInSoftware) glFlush();
        program.Use();
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    Gather(list, false);
    DrawCasters(stats);
}

void ShadowPass::CopyStillMap(FrameStats& stats) const {
    if (!drawsInSoftware) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillMap.framebuffer.Id());
        glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer.Id());
        return;
    }
    // The software driver would copy the memory in this thread, and its own threads would wait meanwhile. As pixels
    // that it draws, the copy is theirs.
    copyProgram.Use();
    copyProgram.Set("still", 2);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, stillMap.texture.Id());
    glBindSampler(2, plainDepth.Id());
    glDepthFunc(GL_ALWAYS);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.CountDraw(3);
    glDepthFunc(GL_LESS);
    glBindSampler(2, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

void ShadowPass::Aim(const DrawList& list) {
    const glm::mat3 turn = glm::mat3_cast(glm::conjugate(LookRotation(-list.lighting.towardSun, kForward)));
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(turn[axis]) * list.shadowArea.extents[axis];
    sunMatrix = glm::translate(glm::scale(Mat4{1}, 1.0f / reach) * Mat4{turn}, -list.shadowArea.centre);
    texelSize = 2 * std::max(reach.x, reach.y) / kSize;
}

void ShadowPass::Describe(const DrawList& list, StillScene& scene) const {
    scene.sunMatrix = sunMatrix;
    scene.models.clear();
    scene.partMatrices.clear();
    for (const auto& [model, material, firstPart] : list.instances) {
        if (!material.still || !CastsShadow(material)) continue;
        scene.models.push_back(model->Life());
        const auto parts = std::span{list.partMatrices}.subspan(firstPart, model->parts.size());
        scene.partMatrices.insert(scene.partMatrices.end(), parts.begin(), parts.end());
    }
}

void ShadowPass::Gather(const DrawList& list, bool still) {
    std::size_t vertexCount = 0, indexCount = 0;
    for (const auto& [model, material, firstPart] : list.instances) {
        if (material.still != still || !CastsShadow(material)) continue;
        vertexCount += model->shadow.vertices.size();
        indexCount += model->shadow.indices.size();
    }
    casters.vertices.resize(vertexCount);
    casters.indices.resize(indexCount);
    onMap.resize(vertexCount);

    // The map's x and y of a point, in texels; the sun's view has no perspective.
    const Vec4 across = glm::row(sunMatrix, 0) * (kSize / 2.0f), up = glm::row(sunMatrix, 1) * (kSize / 2.0f);
    // Sized once, then written in place: this runs over every moving caster's vertices in every frame.
    Vec3* vertex = casters.vertices.data();
    std::uint32_t* index = casters.indices.data();
    for (const auto& [model, material, firstPart] : list.instances) {
        if (material.still != still || !CastsShadow(material)) continue;
        const auto first = std::uint32_t(vertex - casters.vertices.data());
        const Mat4* matrices = list.partMatrices.data() + firstPart;
        Vec2* point = onMap.data() + first;
        for (const auto& [position, part] : model->shadow.vertices) {
            // The matrix times the point with a w of 1, for the place alone: the same sums, paired as glm pairs them.
            const Mat4& matrix = matrices[part];
            const Vec3 placed = (Vec3{matrix[0]} * position.x + Vec3{matrix[1]} * position.y) +
                                (Vec3{matrix[2]} * position.z + Vec3{matrix[3]});
            *vertex++ = placed;
            *point++ = {glm::dot(across, Vec4{placed, 1}), glm::dot(up, Vec4{placed, 1})};
        }
        // A face that the sun sees from behind, counter-clockwise on the map, is one that the driver would pose and
        // then cull. What is within a texel of edge on is left to the driver's own sums.
        const Vec2* corners = onMap.data() + first;
        const std::vector<std::uint32_t>& indices = model->shadow.indices;
        for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const Vec2 a = corners[indices[corner]], b = corners[indices[corner + 1]], c = corners[indices[corner + 2]];
            if ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) >= 1) continue;
            *index++ = first + indices[corner];
            *index++ = first + indices[corner + 1];
            *index++ = first + indices[corner + 2];
        }
    }
    casters.indices.resize(std::size_t(index - casters.indices.data()));
}

void ShadowPass::DrawCasters(FrameStats& stats) {
    if (casters.indices.empty()) return;
    // The border stays clear, since whatever lies beyond the map reads it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kSize - 2, kSize - 2);
    vertexBuffer.Fill(GL_ARRAY_BUFFER, casters.vertices, GL_STREAM_DRAW);
    indexBuffer.Fill(GL_ELEMENT_ARRAY_BUFFER, casters.indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(casters.indices.size()), GL_UNSIGNED_INT, nullptr);
    stats.CountDraw(casters.indices.size());
    glDisable(GL_SCISSOR_TEST);
}
