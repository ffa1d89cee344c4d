#include "platform/render/ModelPass.h"

#include <GLES3/gl3.h>

namespace {

/// A part's matrix is three texels, one for each row.
constexpr int kPartsPerLine = 256;

// All lighting is done for each vertex, twice: in the sun and out of it. A pixel only picks between the two.
constexpr std::string_view kVertexShader = R"(
uniform mat4 viewMatrix, sunMatrix;
uniform vec3 towardSun, towardEye, sun, sky, bounce;
uniform float shadowTexel;
uniform highp sampler2D parts;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in uint part;
layout(location = 4) in vec4 tint;
layout(location = 5) in vec4 flash;
layout(location = 6) in vec2 firstPartAndUnlit;
out vec4 shaded;
out vec3 sunlight;
out vec3 shadowPoint;

void main() {
    int index = int(firstPartAndUnlit.x) + int(part);
    ivec2 texel = ivec2((index & 255) * 3, index >> 8);
    mat3x4 rows = mat3x4(texelFetch(parts, texel, 0), texelFetch(parts, texel + ivec2(1, 0), 0),
                         texelFetch(parts, texel + ivec2(2, 0), 0));
    vec3 world = vec4(position, 1) * rows;
    vec3 n = normalize(vec4(normal, 0) * rows);
    gl_Position = viewMatrix * vec4(world, 1);

    float glow = max(color.a, firstPartAndUnlit.y);
    float facing = max(dot(n, towardSun), 0.0);
    float rim = 1.0 - abs(dot(n, towardEye));
    vec3 albedo = color.rgb * tint.rgb;
    vec3 ambient = mix(bounce, sky, n.y * 0.5 + 0.5) + rim * rim * rim * 0.14;
    shaded = vec4(mix(albedo * mix(ambient, vec3(1), glow), flash.rgb, flash.a), 1) * tint.a;
    sunlight = albedo * sun * (facing * (1.0 - glow) * (1.0 - flash.a) * tint.a);

    // The shadow meshes fit only roughly, so a surface looks for its shadow a little way out from itself.
    vec3 lifted = world + n * (shadowTexel * 1.5 + 0.05) + towardSun * (shadowTexel + 0.12);
    shadowPoint = (sunMatrix * vec4(lifted, 1)).xyz * 0.5 + 0.5;
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform float blur;
in vec4 shaded;
in vec3 sunlight;
in vec3 shadowPoint;
out vec4 result;

void main() {
    vec3 at = vec3(shadowPoint.xy, min(shadowPoint.z, 1.0));
    float lit = texture(shadowMap, at + vec3(blur, blur, 0)) + texture(shadowMap, at - vec3(blur, blur, 0));
    result = shaded + vec4(sunlight * (lit * 0.5), 0);
}
)";

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

bool IsTranslucent(const DrawList::Instance& instance) { return instance.material.tint.a < 1; }

}  // namespace

ModelPass::ModelPass() : program(kVertexShader, kFragmentShader) { partTexture.Configure(GL_NEAREST); }

void ModelPass::Draw(const DrawList& list, const ShadowPass& shadows, FrameStats& stats) {
    std::erase_if(uploaded, [](const auto& entry) { return !entry.second.model; });
    if (list.instances.empty()) return;
    SetUniforms(list, shadows);
    UploadParts(list);
    UploadInstances(list);

    for (std::size_t first = 0, end = 0; first < order.size(); first = end) {
        const DrawList::Instance& leader = *order[first];
        while (end < order.size() && order[end]->model == leader.model &&
               IsTranslucent(*order[end]) == IsTranslucent(leader))
            ++end;
        if (IsTranslucent(leader)) glEnable(GL_BLEND);
        DrawInstances(*leader.model, first, end - first, stats);
    }
}

void ModelPass::SetUniforms(const DrawList& list, const ShadowPass& shadows) const {
    program.Use();
    program.Set("viewMatrix", list.viewpoint.Matrix());
    program.Set("towardEye", -list.Forward());
    program.Set("towardSun", NormalizedOrZero(list.lighting.towardSun));
    program.Set("sun", Rgb(list.lighting.sun));
    program.Set("sky", Rgb(list.lighting.sky));
    program.Set("bounce", Rgb(list.lighting.bounce));
    program.Set("sunMatrix", shadows.SunMatrix());
    program.Set("shadowTexel", shadows.TexelSize());
    program.Set("blur", 0.5f / ShadowPass::kSize);
    program.Set("shadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows.Map().Id());
    glActiveTexture(GL_TEXTURE0);
}

void ModelPass::UploadParts(const DrawList& list) {
    partRows.clear();
    for (const Mat4& matrix : list.partMatrices) {
        const Mat4 rows = glm::transpose(matrix);
        partRows.insert(partRows.end(), {rows[0], rows[1], rows[2]});
    }
    const auto lines = int(list.partMatrices.size()) / kPartsPerLine + 1;
    partRows.resize(std::size_t(lines * kPartsPerLine * 3));
    glBindTexture(GL_TEXTURE_2D, partTexture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPartsPerLine * 3, lines, 0, GL_RGBA, GL_FLOAT, partRows.data());
}

void ModelPass::UploadInstances(const DrawList& list) {
    order.clear();
    for (const DrawList::Instance& instance : list.instances) order.push_back(&instance);
    // Small models first: the ground behind them is then never shaded.
    std::ranges::sort(order, {}, [](const DrawList::Instance* instance) {
        const Model& model = *instance->model;
        return std::tuple{IsTranslucent(*instance), model.bounds.extents.x, std::string_view{model.name},
                          instance->firstPart};
    });

    instanceData.clear();
    for (const DrawList::Instance* instance : order) {
        const Material& material = instance->material;
        instanceData.push_back({material.tint, material.flash, float(instance->firstPart), float(material.unlit)});
    }
    instanceBuffer.Fill(GL_ARRAY_BUFFER, instanceData, GL_STREAM_DRAW);
}

const ModelPass::UploadedModel& ModelPass::Upload(const Model& model) {
    const auto [entry, isNew] = uploaded.try_emplace(&model);
    UploadedModel& upload = entry->second;
    if (!isNew) return upload;

    upload.model = model;
    glBindVertexArray(upload.layout.Id());
    upload.indices.Fill(GL_ELEMENT_ARRAY_BUFFER, model.mesh.indices, GL_STATIC_DRAW);
    upload.vertices.Fill(GL_ARRAY_BUFFER, model.mesh.vertices, GL_STATIC_DRAW);
    SetFloatAttribute(0, 3, sizeof(ModelVertex), offsetof(ModelVertex, position));
    SetFloatAttribute(1, 3, sizeof(ModelVertex), offsetof(ModelVertex, normal));
    SetFloatAttribute(2, 4, sizeof(ModelVertex), offsetof(ModelVertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, sizeof(ModelVertex),
                           reinterpret_cast<const void*>(offsetof(ModelVertex, part)));
    for (const GLuint perInstance : {4, 5, 6}) glVertexAttribDivisor(perInstance, 1);
    return upload;
}

void ModelPass::DrawInstances(const Model& model, std::size_t first, std::size_t count, FrameStats& stats) {
    if (model.mesh.indices.empty()) return;
    glBindVertexArray(Upload(model).layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    const std::size_t start = first * sizeof(InstanceData);
    SetFloatAttribute(4, 4, sizeof(InstanceData), start + offsetof(InstanceData, tint));
    SetFloatAttribute(5, 4, sizeof(InstanceData), start + offsetof(InstanceData, flash));
    SetFloatAttribute(6, 2, sizeof(InstanceData), start + offsetof(InstanceData, firstPart));
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(model.mesh.indices.size()), GL_UNSIGNED_INT, nullptr, GLsizei(count));
    stats.CountDraw(model.mesh.indices.size() * count);
}
