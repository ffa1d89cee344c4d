#include "platform/render/UiBatch.h"

#include "platform/core/Require.h"

#include <GLES3/gl3.h>

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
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

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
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

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    Require(linked, "the interface's shaders do not link");
    return program;
}

constexpr int kIndicesPerQuad = 6;

}  // namespace

UiBatch::UiBatch() : program(LinkProgram()) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int floats : {2, 4, 4, 4, 2}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        offset += floats * sizeof(float);
    }
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

void UiBatch::Add(const Quad& quad, const ui::Box& clip) {
    if (runs.empty() || runs.back().clip != clip) runs.push_back({clip, 0});
    ++runs.back().quadCount;
    quads.push_back(quad);
}

void UiBatch::Flush(Vec2 screenSize) {
    if (quads.empty()) return;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
    if (indexedQuads < quads.size()) GrowIndices();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::size_t offset = 0;
    for (const Run& run : runs) {
        const Vec2i corner{glm::round(run.clip.Min())}, size{glm::round(run.clip.size)};
        glScissor(viewport[0] + corner.x, viewport[1] + corner.y, size.x, size.y);
        glDrawElements(GL_TRIANGLES, run.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        offset += run.quadCount * kIndicesPerQuad * sizeof(GLuint);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    quads.clear();
    runs.clear();
}

void UiBatch::GrowIndices() {
    indexedQuads = quads.capacity();
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads * 4; first += 4) {
        for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
}
