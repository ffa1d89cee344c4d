/*
 * Walks a recipe tree and writes its parts, sockets and triangles into a model. The walk passes a
 * context down by value, so what an entry changes reaches its children but not its siblings. Parts
 * and sockets go into the model at once, while shapes are first gathered as placed solids, one
 * list for the surface and one for the shadow. Once the walk is done, both lists lose their buried
 * faces and are turned into vertices and indices, and the bounds are measured last.
 */
#include "platform/visual/ModelBuilder.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace {

constexpr int kDeepestNesting = 32;
/// Each shape darkens toward its foot, as if painted; that stands in for the light that corners lose.
constexpr float kFootShade = 0.84f;
/// A shape whose two larger sides span less than this would cast no shadow that could be seen.
constexpr float kSmallestShadowArea = 0.45f;

// Moves a solid into the model's space. The corner swap has to come before the test for ground
// faces, which reads the direction of a face from the order of its corners.
Solid Placed(Solid solid, const Mat4& matrix) {
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3{matrix}));
    for (Vec3& point : solid.points) point = matrix * Vec4{point, 1};
    for (Vec3& normal : solid.normals) normal = NormalizedOrZero(normalMatrix * normal);
    // A mirroring matrix turns clockwise triangles the other way round; swapping two corners turns
    // them back.
    if (glm::determinant(matrix) < 0) {
        for (auto& triangle : solid.triangles) std::swap(triangle[1], triangle[2]);
    }
    // Nobody sees the face that a model stands on.
    std::erase_if(solid.triangles, [&](const auto& triangle) {
        // Only downward faces exactly at height 0 go. A shape that floats above the ground keeps
        // its underside.
        const Vec3 a = solid.points[triangle[0]], b = solid.points[triangle[1]], c = solid.points[triangle[2]];
        return a.y == 0 && b.y == 0 && c.y == 0 && glm::cross(b - a, c - a).y < 0;
    });
    return solid;
}

bool CastsVisibleShadow(const Solid& solid) {
    const auto [low, high] = solid.Extremes();
    const Vec3 size = high - low;
    // A box of 1 by 0.4 by 0.4 has a largest side of 0.4 and is left out; 1 by 0.5 by 0.4 gives
    // 0.5 and casts.
    return std::max({size.x * size.y, size.y * size.z, size.z * size.x}) >= kSmallestShadowArea;
}

/// "armR" becomes "armL", and the other way round.
std::string OtherSide(std::string name) {
    if (name.ends_with('R') || name.ends_with('L')) name.back() = name.back() == 'R' ? 'L' : 'R';
    return name;
}

}  // namespace

void ModelBuilder::Build(const ModelRecipe& recipe) {
    AddCopies(recipe, {});
    RemoveBuriedFaces(surfaces);
    RemoveBuriedFaces(shadows);
    for (const auto& [solid, part, color] : surfaces) AddSurface(solid, color, part);
    for (const PlacedSolid& shadow : shadows) AddShadow(shadow.solid, shadow.part);
    model.MeasureBounds();
}

// Settles what the entry inherits or overrides, then adds it once for each combination of side,
// spoke and copy.
void ModelBuilder::AddCopies(const ModelRecipe& recipe, Context context) {
    // Every level of nesting counts, groups and parts included, so the limit also ends a chain of
    // uses that leads back to itself.
    recipe.source.Check(++context.depth < kDeepestNesting, "a model uses itself");
    if (recipe.color) context.color = recipe.color;
    context.glow = recipe.glow.value_or(context.glow);
    // Once an entry turns shadows off, nothing inside it can turn them on again.
    context.castsShadow &= recipe.castsShadow;
    if (!recipe.recolor.empty()) context.recolorings.push_back(&recipe);

    const Mat4 outer = context.matrix;
    for (int side = 0; side <= int(recipe.mirrored); ++side) {
        // Transforms apply from the right: the entry's own placement first, then the step, the
        // turn, the mirroring and at last the surroundings. So the mirror plane is x = 0 of the
        // enclosing entry, and steps run outward along each spoke.
        const Mat4 flipped = glm::scale(outer, {side == 0 ? 1 : -1, 1, 1});
        for (int spoke = 0; spoke < recipe.radial; ++spoke) {
            // With `radial` 4 the spokes stand at 0, 90, 180 and 270 degrees.
            const Mat4 turned = glm::rotate(flipped, 2 * kPi * float(spoke) / float(recipe.radial), kUp);
            for (int copy = 0; copy < recipe.copies; ++copy) {
                context.matrix = glm::translate(turned, recipe.step * float(copy)) * recipe.placement.Matrix();
                Add(recipe, context);
            }
        }
    }
}

void ModelBuilder::Add(const ModelRecipe& recipe, Context context) {
    // The fourth column is the translation, which is where the entry's own origin lands in the
    // model at rest.
    const Vec3 origin = context.matrix[3];
    switch (recipe.kind) {
        case ModelRecipe::Kind::Shape: return AddShape(recipe, context);
        case ModelRecipe::Kind::Socket: return model.sockets.push_back({recipe.name, context.part, origin});
        case ModelRecipe::Kind::Use: {
            const auto used = recipes.find(recipe.name);
            if (used == recipes.end()) recipe.source["use"].Fail("there is no model \"" + recipe.name + "\"");
            // The used model is built in place with the current context, so it takes on the
            // position, part, colour and recolourings around it.
            return AddCopies(used->second, context);
        }
        case ModelRecipe::Kind::Part:
            // The parent is already in the list, which keeps every parent ahead of its children. A
            // mirror inside a mirror cancels out, and the name then stays as written.
            model.parts.push_back({context.IsMirrored() ? OtherSide(recipe.name) : recipe.name, context.part, origin});
            // From here on, children belong to the new part.
            context.part = int(model.parts.size()) - 1;
            break;
        case ModelRecipe::Kind::Group: break;
    }
    for (const ModelRecipe& child : recipe.children) AddCopies(child, context);
}

void ModelBuilder::AddShape(const ModelRecipe& recipe, const Context& context) {
    Color color = context.color.value_or(kWhite);
    // Goes from the innermost recolouring outward, each working on the result of the one before.
    // If the inner one turns red to blue and the outer one blue to green, a red shape ends up
    // green.
    for (auto outer = context.recolorings.rbegin(); outer != context.recolorings.rend(); ++outer) {
        const auto swap = std::ranges::find((*outer)->recolor, color, &std::pair<Color, Color>::first);
        if (swap != (*outer)->recolor.end()) color = swap->second;
    }
    const auto part = std::uint32_t(context.part);
    surfaces.push_back({Placed(recipe.solid, context.matrix), part, {color.r, color.g, color.b, context.glow}});
    if (!context.castsShadow) return;
    // The shadow has its own simpler solid, measured after placement because scaling may bring it
    // above or below the limit.
    Solid shadow = Placed(recipe.shadow, context.matrix);
    if (CastsVisibleShadow(shadow)) shadows.push_back({std::move(shadow), part});
}

void ModelBuilder::AddSurface(const Solid& solid, Vec4 color, std::uint32_t part) {
    auto& [vertices, indices] = model.mesh;
    const auto first = std::ptrdiff_t(vertices.size());
    const auto [low, high] = solid.Extremes();
    for (const auto& triangle : solid.triangles) {
        const Vec3 corner = solid.points[triangle[0]];
        const Vec3 face = glm::cross(solid.points[triangle[1]] - corner, solid.points[triangle[2]] - corner);
        // A triangle without area has no direction to normalise.
        if (face == Vec3{0}) continue;
        for (const std::uint32_t point : triangle) {
            const Vec3 position = solid.points[point];
            const Vec3 normal = solid.normals.empty() ? glm::normalize(face) : solid.normals[point];
            // Corners are shared only within this solid, and only where the normals agree to
            // within about a degree. Edges between flat faces therefore stay sharp.
            const auto same = std::find_if(vertices.begin() + first, vertices.end(), [&](const ModelVertex& vertex) {
                return vertex.position == position && glm::dot(vertex.normal, normal) > 0.9999f;
            });
            // When no match is found, this is the index that the vertex pushed below will get. It
            // must be taken before the push, which may invalidate the iterator.
            indices.push_back(std::uint32_t(same - vertices.begin()));
            if (same != vertices.end()) continue;
            // A shape 2 high goes from full colour at the top to 0.84 at the foot. Below a height
            // of 0.8 the fade is cut short: one 0.4 high only reaches 0.92. The glow is not
            // shaded.
            const float shade = std::lerp(1.0f, kFootShade, (high.y - position.y) / std::max(high.y - low.y, 0.8f));
            vertices.push_back({position, normal, color * Vec4{Vec3{shade}, 1}, part});
        }
    }
}

// Shadow vertices carry no normal or colour, so the points are copied as they are and the indices
// only shifted.
void ModelBuilder::AddShadow(const Solid& solid, std::uint32_t part) {
    auto& [vertices, indices] = model.shadow;
    const auto first = std::uint32_t(vertices.size());
    for (const Vec3 point : solid.points) vertices.push_back({point, part});
    for (const auto& [a, b, c] : solid.triangles) indices.insert(indices.end(), {first + a, first + b, first + c});
}
