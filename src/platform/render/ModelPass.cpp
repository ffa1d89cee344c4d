#include "platform/render/ModelPass.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_access.hpp>
#include <tuple>
#include <utility>

namespace {

constexpr int kPartsPerLine = ModelShader::kPartsPerLine;
/// Mesa's software driver works on vertices in our thread, and its other threads get no pixels to fill until a
/// flush. Flushing as we go lets the two overlap; on a phone's GPU it would only cost time.
constexpr int kTrianglesPerFlush = 8000;
/// How far, in world units, the eye may move without turning before the scenery's triangles are picked again: more
/// than a camera's shake.
constexpr float kEyeLeeway = 2;

/// Instances are drawn in this order: what is translucent last, and scenery first. It has the most pixels and the
/// fewest vertices, so it keeps the software driver's other threads busy while ours works through the units.
std::pair<bool, bool> Kind(const DrawList::Instance& instance) {
    return {instance.material.tint.a < 1, !instance.material.receivesShadows};
}

/// A model of one part is posed by the rows that come with each instance.
bool IsRigid(const Model& model) { return model.parts.size() == 1; }

}  // namespace

Mesh<ModelVertex> WithoutRepeats(const Mesh<ModelVertex>& mesh) {
    // The driver poses and lights a vertex for each index that names it, so a vertex that is the same in every way
    // as another is sent once, and vertices that no triangle uses are not sent.
    const auto key = [](const ModelVertex& vertex) {
        return std::tuple{vertex.position.x, vertex.position.y, vertex.position.z, vertex.normal.x,
                          vertex.normal.y,   vertex.normal.z,   vertex.color.r,    vertex.color.g,
                          vertex.color.b,    vertex.color.a,    vertex.part};
    };
    std::map<decltype(key(ModelVertex{})), std::uint32_t> sent;
    Mesh<ModelVertex> result;
    result.indices.reserve(mesh.indices.size());
    for (const std::uint32_t index : mesh.indices) {
        const ModelVertex& vertex = mesh.vertices[index];
        const auto [entry, isNew] = sent.try_emplace(key(vertex), std::uint32_t(result.vertices.size()));
        if (isNew) result.vertices.push_back(vertex);
        result.indices.push_back(entry->second);
    }
    return result;
}

ModelPass::ModelPass() : drawsInSoftware(DrawsInSoftware()) { partTexture.Configure(GL_NEAREST); }

void ModelPass::Draw(const DrawList& list, const Mat4& toClip, const DrawnArea& area, const ShadowPass& shadows,
                     FrameStats& stats) {
    std::erase_if(uploaded, [](const auto& entry) { return !entry.second.model; });
    frame = {&list, toClip, area};
    if (list.instances.empty()) return;
    for (const auto& byParts : shaders) {
        for (const ModelShader& shader : byParts) shader.Prepare(list, toClip, shadows);
    }
    UploadInstances(list);

    int handedOver = stats.triangles;
    bool partsUploaded = false;
    for (std::size_t first = 0, end = 0; first < order.size(); first = end) {
        const DrawList::Instance& leader = *order[first];
        while (end < order.size() && order[end]->model == leader.model && Kind(*order[end]) == Kind(leader)) ++end;
        // Written just before the first model that is posed by it, so that the scenery's pixels are under way.
        if (!IsRigid(*leader.model) && !std::exchange(partsUploaded, true)) UploadParts(list);
        if (leader.material.tint.a < 1) glEnable(GL_BLEND);
        shaders[leader.material.receivesShadows][IsRigid(*leader.model)].Use();
        DrawInstances(*leader.model, first, end - first, stats);
        const bool endsAStage = leader.material.receivesShadows || end == order.size();
        if (drawsInSoftware && (endsAStage || stats.triangles - handedOver > kTrianglesPerFlush)) {
            glFlush();
            handedOver = stats.triangles;
        }
    }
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
    // By kind, then by the model's name, then as listed; the names are read only where two models meet.
    std::ranges::sort(order, [](const DrawList::Instance* a, const DrawList::Instance* b) {
        if (Kind(*a) != Kind(*b)) return Kind(*a) < Kind(*b);
        if (a->model != b->model) {
            if (const int byName = a->model->name.compare(b->model->name)) return byName < 0;
        }
        return a->firstPart < b->firstPart;
    });

    instanceData.clear();
    for (const DrawList::Instance* instance : order) {
        const Material& material = instance->material;
        InstanceData& data = instanceData.emplace_back(
            InstanceData{material.tint, material.flash, float(instance->firstPart), float(material.unlit), {}});
        if (IsRigid(*instance->model)) {
            const Mat4 rows = glm::transpose(list.partMatrices[instance->firstPart]);
            data.rows = {rows[0], rows[1], rows[2]};
        }
    }
    instanceBuffer.Fill(GL_ARRAY_BUFFER, instanceData, GL_STREAM_DRAW);
}

void ModelPass::PickShown(UploadedModel& upload, const Mat4& placement) {
    // A camera that shakes moves without turning, and what faces away from every eye near the one that picked, or
    // lies beyond an edge for each of them, stays hidden until the camera turns or goes further.
    const Viewpoint& view = frame.list->viewpoint;
    const Viewpoint& was = upload.shownFrom;
    if (view.rotation == was.rotation && view.lens.fieldOfView == was.lens.fieldOfView &&
        view.lens.nearClip == was.lens.nearClip && view.lens.farClip == was.lens.farClip && view.aspect == was.aspect &&
        glm::distance(view.position, was.position) <= kEyeLeeway && upload.shownFor == placement &&
        upload.shownIn == frame.area) {
        return;
    }
    upload.shownFrom = view;
    upload.shownFor = placement;
    upload.shownIn = frame.area;

    // The drawn area and a pixel more on every side, as planes in the world through the eye that the inside is
    // above. Moving the eye by a distance moves each plane's value by at most its slope times that distance.
    const DrawnArea& area = frame.area;
    const auto ndc = [&](int pixel, int axis) {
        return float(pixel - area.viewport[axis]) * 2 / float(area.viewport[axis + 2]) - 1;
    };
    const Vec2 low{ndc(area.scissor.x - 1, 0), ndc(area.scissor.y - 1, 1)},
        high{ndc(area.scissor.x + area.scissor.z + 1, 0), ndc(area.scissor.y + area.scissor.w + 1, 1)};
    const Mat4& toClip = frame.toClip;
    const Vec4 x = glm::row(toClip, 0), y = glm::row(toClip, 1), w = glm::row(toClip, 3);
    const std::array<Vec4, 4> edges{x - low.x * w, high.x * w - x, y - low.y * w, high.y * w - y};
    std::array<float, 4> leeway{};
    for (std::size_t edge = 0; edge < edges.size(); ++edge) leeway[edge] = glm::length(Vec3{edges[edge]}) * kEyeLeeway;

    const Model& model = *upload.model;
    worldPoints.clear();
    for (const ModelVertex& vertex : model.mesh.vertices)
        worldPoints.push_back(Vec3{placement * Vec4{vertex.position, 1}});
    const auto canShow = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        for (std::size_t edge = 0; edge < edges.size(); ++edge) {
            const auto beyond = [&](const Vec3& point) {
                return glm::dot(edges[edge], Vec4{point, 1}) < -leeway[edge];
            };
            if (beyond(a) && beyond(b) && beyond(c)) return false;
        }
        // Seen from the eye, a front face winds clockwise, which in the world is where this normal points.
        const Vec3 normal = glm::cross(b - a, c - a);
        return glm::dot(normal, view.position - a) >= -kEyeLeeway * glm::length(normal);
    };
    shownIndices.clear();
    const std::vector<std::uint32_t>& indices = model.mesh.indices;
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        if (canShow(worldPoints[indices[corner]], worldPoints[indices[corner + 1]], worldPoints[indices[corner + 2]])) {
            shownIndices.insert(shownIndices.end(), upload.sentIndices.begin() + std::ptrdiff_t(corner),
                                upload.sentIndices.begin() + std::ptrdiff_t(corner + 3));
        }
    }
    upload.shownCount = shownIndices.size();
    glBindVertexArray(upload.layout.Id());
    upload.shown.Fill(GL_ELEMENT_ARRAY_BUFFER, shownIndices, GL_STATIC_DRAW);
}

ModelPass::UploadedModel& ModelPass::Upload(const Model& model) {
    const auto [entry, isNew] = uploaded.try_emplace(&model);
    UploadedModel& upload = entry->second;
    if (!isNew) return upload;

    upload.model = model;
    Mesh<ModelVertex> sent = WithoutRepeats(model.mesh);
    glBindVertexArray(upload.layout.Id());
    upload.indices.Fill(GL_ELEMENT_ARRAY_BUFFER, sent.indices, GL_STATIC_DRAW);
    upload.vertices.Fill(GL_ARRAY_BUFFER, sent.vertices, GL_STATIC_DRAW);
    SetFloatAttribute(0, 3, sizeof(ModelVertex), offsetof(ModelVertex, position));
    SetFloatAttribute(1, 3, sizeof(ModelVertex), offsetof(ModelVertex, normal));
    SetFloatAttribute(2, 4, sizeof(ModelVertex), offsetof(ModelVertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, sizeof(ModelVertex),
                           reinterpret_cast<const void*>(offsetof(ModelVertex, part)));
    for (const GLuint perInstance : {4, 5, 6, 7, 8, 9}) glVertexAttribDivisor(perInstance, 1);
    if (IsRigid(model)) upload.sentIndices = std::move(sent.indices);
    return upload;
}

void ModelPass::DrawInstances(const Model& model, std::size_t first, std::size_t count, FrameStats& stats) {
    if (model.mesh.indices.empty()) return;
    UploadedModel& upload = Upload(model);
    glBindVertexArray(upload.layout.Id());
    // A still model drawn alone, the scenery, sends only what can show: a fixed camera sees about a third of its
    // triangles from behind or beyond the picture's edges, which the software driver would pose and then cut.
    const DrawList::Instance& leader = *order[first];
    const bool picked = drawsInSoftware && count == 1 && leader.material.still && IsRigid(model);
    if (picked) PickShown(upload, frame.list->partMatrices[leader.firstPart]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, picked ? upload.shown.Id() : upload.indices.Id());
    if (picked && upload.shownCount == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    const std::size_t start = first * sizeof(InstanceData);
    SetFloatAttribute(4, 4, sizeof(InstanceData), start + offsetof(InstanceData, tint));
    SetFloatAttribute(5, 4, sizeof(InstanceData), start + offsetof(InstanceData, flash));
    SetFloatAttribute(6, 2, sizeof(InstanceData), start + offsetof(InstanceData, firstPart));
    if (IsRigid(model)) {
        for (const GLuint row : {0, 1, 2}) {
            SetFloatAttribute(7 + row, 4, sizeof(InstanceData),
                              start + offsetof(InstanceData, rows) + row * sizeof(Vec4));
        }
    }
    // One model with more triangles than a flush takes, the scenery, goes over in even pieces: the driver's threads
    // start on its pixels, the most of any model's, while ours works through the rest.
    const std::size_t all = model.mesh.indices.size() / 3, triangles = picked ? upload.shownCount / 3 : all;
    const std::size_t pieces = drawsInSoftware && count == 1 ? (all + kTrianglesPerFlush - 1) / kTrianglesPerFlush : 1;
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const std::size_t from = triangles * piece / pieces * 3, to = triangles * (piece + 1) / pieces * 3;
        if (piece > 0) glFlush();
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(to - from), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(from * sizeof(std::uint32_t)), GLsizei(count));
        stats.CountDraw((to - from) * count);
    }
}
