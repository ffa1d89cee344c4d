/*
 * Collects quads and draws them with one shader in the order they were added, so that later ones
 * blend over earlier ones. Add cuts them into runs of equal clip, Send uploads the vertices, and
 * Flush issues a draw call for each run and empties the batch. A quad is either a rounded box
 * worked out in the fragment shader or a region of the bound atlas, told apart by its gain.
 */
#include "platform/render/UiBatch.h"

#include <GLES3/gl3.h>

namespace {

constexpr const char* kVertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec4 inColour;
layout(location = 2) in vec4 inTexel;
layout(location = 3) in vec4 inShape;
layout(location = 4) in vec2 inRadiusAndGrey;
out vec4 colour;
out vec2 place;
flat out vec4 measures;
flat out vec2 radiusAndGrey;
void main() {
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
    colour = inColour;
    place = inTexel.z == 0.0 ? inShape.xy : inTexel.xy;
    measures = vec4(inTexel.zw, inShape.zw);
    radiusAndGrey = inRadiusAndGrey;
})";

// A box's edge is where depth is 0, at half cover: with a radius of 4 and a corner centre at 10, a
// place of 14 along x gives 4 - 4 = 0. Colours are premultiplied, so the cover scales alpha along
// with them.
constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec4 colour;
in vec2 place;
flat in vec4 measures;
flat in vec2 radiusAndGrey;
out vec4 result;
void main() {
    if (measures.x == 0.0) {
        float depth = radiusAndGrey.x - length(max(abs(place) - measures.zw, 0.0));
        result = colour * smoothstep(-0.5, 0.5, depth);
    } else {
        result = colour * clamp(textureLod(atlas, place, 0.0) * measures.x + measures.y, 0.0, 1.0);
    }
    result.rgb = mix(result.rgb, dot(result.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.84, 0.88, 1.0), radiusAndGrey.y);
})";

constexpr int kIndicesPerQuad = 6;

void Scissor(const ui::Box& box) {
    const Vec2i corner{glm::round(box.Min())}, size{glm::round(box.size)};
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

UiBatch::Item::Item(const Quad& inQuad, const ui::Box& inClip) : quad(inQuad), clip(inClip) {
    Vec2 low = quad[0].position, high = low;
    for (const Vertex& vertex : quad) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    bounds = ui::Box::Between(low, high).Overlap(clip);
}

UiBatch::UiBatch() : program(kVertexShader, kFragmentShader) {
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    SetFloatAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    SetFloatAttribute(1, 4, sizeof(Vertex), offsetof(Vertex, color));
    SetFloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, texel));
    SetFloatAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, shape));
    SetFloatAttribute(4, 2, sizeof(Vertex), offsetof(Vertex, radiusAndGrey));
    glBindVertexArray(0);
}

void UiBatch::Add(std::span<const Item> items, const ui::Box& area) {
    // Quads added after a Send need the whole buffer filled again, which Flush then sees to.
    sent = false;
    for (const Item& item : items) {
        if (!item.Reaches(area)) continue;
        const ui::Box clip = item.clip.Overlap(area);
        // Only the last run is compared, which keeps the drawing order: clips A, A, B, A make runs
        // of 2, 1 and 1.
        if (runs.empty() || runs.back().clip != clip) runs.push_back({clip, 0});
        ++runs.back().quadCount;
        quads.push_back(item.quad);
    }
}

void UiBatch::Send() {
    if (quads.empty()) return;
    glBindVertexArray(vertexArray.Id());
    vertexBuffer.Fill(GL_ARRAY_BUFFER, quads, GL_STREAM_DRAW);
    // Has to happen while the vertex array is bound, since that is what remembers the index
    // buffer.
    if (indexedQuads < quads.size()) GrowIndices();
    glBindVertexArray(0);
    sent = true;
}

void UiBatch::Flush(Vec2 screenSize, FrameStats& stats) {
    if (quads.empty()) return;
    if (!sent) Send();
    program.Use();
    program.Set("screenSize", screenSize);
    glBindVertexArray(vertexArray.Id());

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    std::size_t offset = 0;
    for (const Run& run : runs) {
        Scissor(run.clip);
        glDrawElements(GL_TRIANGLES, run.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        stats.CountDraw(run.quadCount * kIndicesPerQuad);
        // In bytes: a run of 2 quads moves the next one on by 2 * 6 * 4 = 48.
        offset += run.quadCount * kIndicesPerQuad * sizeof(GLuint);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    quads.clear();
    runs.clear();
    sent = false;
}

void UiBatch::Erase(const ui::Box& area) {
    if (area.size.x <= 0 || area.size.y <= 0) return;
    glEnable(GL_SCISSOR_TEST);
    Scissor(area);
    glClearColor(0, 0, 0, 1);
    // The clear obeys the scissor box, so pixels outside the area keep their colour.
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void UiBatch::GrowIndices() {
    // Covering the vector's capacity, not just its size, means no new indices until the quads
    // outgrow their memory.
    indexedQuads = quads.capacity();
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads * 4; first += 4) {
        // The two triangles share the edge between corners 1 and 2; the second quad gets 4, 5, 6,
        // 6, 5, 7.
        for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    }
    indexBuffer.Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}
