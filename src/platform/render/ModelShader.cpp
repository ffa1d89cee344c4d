/*
 * Builds the GLSL program that poses and lights a model's vertices, and feeds it a frame's camera,
 * light and shadow map. One vertex source serves both ways of posing and both kinds of shading,
 * switched by macros that the constructor puts in front of it. With shadows on, direct sunlight
 * travels apart from the other light so that the fragment stage can dim it alone; otherwise the
 * vertex stage adds it in.
 */
#include "platform/render/ModelShader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace {

// All lighting is done for each vertex, so a pixel has at most to find how much of the sun reaches it.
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
#if RIGID
layout(location = 7) in vec4 row0;
layout(location = 8) in vec4 row1;
layout(location = 9) in vec4 row2;
#endif
out vec4 shaded;
#if SHADOWS
out vec3 sunlight;
out vec3 shadowPoint;
#endif

void main() {
#if RIGID
    mat3x4 rows = mat3x4(row0, row1, row2);
#else
    uint index = uint(firstPartAndUnlit.x) + part;
    ivec2 texel = ivec2(index % PARTS_PER_LINE * 3u, index / PARTS_PER_LINE);
    mat3x4 rows = mat3x4(texelFetch(parts, texel, 0), texelFetch(parts, texel + ivec2(1, 0), 0),
                         texelFetch(parts, texel + ivec2(2, 0), 0));
#endif
    vec3 world = vec4(position, 1) * rows;
    vec3 n = normalize(vec4(normal, 0) * rows);
    gl_Position = viewMatrix * vec4(world, 1);

    float glow = max(color.a, firstPartAndUnlit.y);
    float facing = max(dot(n, towardSun), 0.0);
    float rim = 1.0 - abs(dot(n, towardEye));
    vec3 albedo = color.rgb * tint.rgb;
    vec3 ambient = mix(bounce, sky, n.y * 0.5 + 0.5) + rim * rim * rim * 0.14;
    shaded = vec4(mix(albedo * mix(ambient, vec3(1), glow), flash.rgb, flash.a), 1) * tint.a;
    vec3 direct = albedo * sun * (facing * (1.0 - glow) * (1.0 - flash.a) * tint.a);

#if SHADOWS
    sunlight = direct;
    // The shadow meshes fit only roughly, so a surface looks for its shadow a little way out from itself.
    vec3 lifted = world + n * (shadowTexel * 1.5 + 0.05) + towardSun * (shadowTexel + 0.12);
    shadowPoint = (sunMatrix * vec4(lifted, 1)).xyz * 0.5 + 0.5;
#else
    shaded.rgb += direct;
#endif
}
)";

// The lookup compares the point's depth with the map and gives the lit share, from 0 to 1. It
// scales the sunlight only, so a pixel in full shadow keeps its ambient light, glow and flash, and
// its alpha is untouched.
constexpr std::string_view kShadowedFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
in vec4 shaded;
in vec3 sunlight;
in vec3 shadowPoint;
out vec4 result;

void main() {
    result = shaded + vec4(sunlight * texture(shadowMap, shadowPoint), 0);
}
)";

constexpr std::string_view kPlainFragmentShader = R"(
in vec4 shaded;
out vec4 result;
void main() { result = shaded; }
)";

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

ModelShader::ModelShader(bool receivesShadows, bool rigid)
    : program(fmt::format("#define SHADOWS {:d}\n#define RIGID {:d}\n#define PARTS_PER_LINE {}u{}", receivesShadows,
                          rigid, kPartsPerLine, kVertexShader),
              receivesShadows ? kShadowedFragmentShader : kPlainFragmentShader) {}

void ModelShader::Prepare(const DrawList& list, const Mat4& toClip, const ShadowPass& shadows) const {
    program.Use();
    program.Set("viewMatrix", toClip);
    // One direction serves the whole view, so the rim light ignores perspective.
    program.Set("towardEye", -list.Forward());
    program.Set("towardSun", NormalizedOrZero(list.lighting.towardSun));
    program.Set("sun", Rgb(list.lighting.sun));
    program.Set("sky", Rgb(list.lighting.sky));
    program.Set("bounce", Rgb(list.lighting.bounce));
    program.Set("sunMatrix", shadows.SunMatrix());
    program.Set("shadowTexel", shadows.TexelSize());
    // A sampler takes the number of a texture unit, not a texture's id, so this must match the
    // unit activated below.
    program.Set("shadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows.Map().Id());
    // Later binds must land on unit 0, where the part matrices are read, and not replace the
    // shadow map.
    glActiveTexture(GL_TEXTURE0);
}
