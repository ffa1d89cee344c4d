/*
 * Turns one JSON entry of a model, and by recursion the entries inside it, into a tree of recipes.
 * Three passes go over the same node: what the entry is, where it stands and how it is coloured. A
 * shape is built twice from that node, in full for display and plainer for its shadow. Nothing is
 * combined with the parent here; a recipe holds just its own values.
 */
#include "platform/visual/ModelRecipe.h"

namespace {

/// Shadows are cast by plainer forms: no bevels, and few sides.
enum class Detail { Full, Shadow };

/// A vector that may be written as one number.
template <class Vector>
Vector ReadEven(const ContentNode& node) {
    return node.IsNumber() ? Vector{node.As<float>()} : node.As<Vector>();
}

template <class Vector>
Vector ReadScale(const ContentNode& node, std::string_view member) {
    return node.Has(member) ? ReadEven<Vector>(node[member]) : Vector{1};
}

template <class Vector>
Vector ReadSize(const ContentNode& node) {
    const auto size = ReadEven<Vector>(node);
    node.Check(glm::all(glm::greaterThan(size, Vector{0})), "a size must be above 0");
    return size;
}

int ReadSides(const ContentNode& node, int fallback, int mostForShadow, Detail detail) {
    const int sides = node.Get("sides", fallback);
    node.Check(sides >= 3 && sides <= 64, "\"sides\" must be from 3 to 64");
    // A shadow lowers the count but never raises it: with a limit of 6, 32 sides become 6 and 4
    // stay 4.
    return detail == Detail::Shadow ? std::min(sides, mostForShadow) : sides;
}

std::vector<Vec2> ReadPoints(const ContentNode& node, std::size_t fewest) {
    auto points = node.ListOf<Vec2>();
    node.Check(points.size() >= fewest, "too few points");
    return points;
}

float ReadBevel(const ContentNode& node, Detail detail) { return detail == Detail::Full ? node.Get("bevel", 0.0f) : 0; }

// Tries lathe, cone and cyl in that order. The first key present decides, and nullopt means that
// the entry has none of them.
std::optional<std::vector<Vec2>> ReadProfile(const ContentNode& node, Detail detail) {
    if (const auto lathe = node.Find("lathe")) return ReadPoints(*lathe, 2);
    if (const auto cone = node.Find("cone")) {
        const auto size = ReadSize<Vec2>(*cone);
        // The radius of 0 at the top makes Lathe draw that ring together into one tip.
        return {{{size.x, 0}, {0, size.y}}};
    }
    const auto cylinder = node.Find("cyl");
    if (!cylinder) return std::nullopt;
    const auto size = ReadSize<Vec2>(*cylinder);
    const float top = size.x * node.Get("taper", 1.0f), bevel = ReadBevel(node, detail);
    if (bevel <= 0) return {{{size.x, 0}, {top, size.y}}};
    // A size of (1, 2), a taper of 0.5 and a bevel of 0.1 give (1, 0), (0.5, 1.9), (0.4, 2): just
    // the top edge is cut.
    return {{{size.x, 0}, {top, size.y - bevel}, {top - bevel, size.y}}};
}

std::optional<Solid> ReadSolid(const ContentNode& node, Detail detail) {
    if (const auto box = node.Find("box")) {
        return Solid::Box(ReadSize<Vec3>(*box), ReadScale<Vec2>(node, "taper"), ReadBevel(node, detail));
    }
    if (const auto outline = node.Find("outline"))
        return Solid::Extrusion(ReadPoints(*outline, 3), node.Get("depth", 0.2f));
    if (const auto profile = ReadProfile(node, detail)) return Solid::Lathe(*profile, ReadSides(node, 8, 6, detail));
    const auto radii = node.Find("ball");
    if (!radii) return std::nullopt;
    Solid ball = Solid::Ball(ReadSides(node, 7, 5, detail));
    const auto size = ReadSize<Vec3>(*radii);
    // Stretched before ReadKind may call Smooth, so the normals come from the stretched form and
    // not from the round ball.
    for (Vec3& point : ball.points) point *= size;
    return ball;
}

void ReadKind(ModelRecipe& recipe, const ContentNode& node, const Palette& palette) {
    using enum ModelRecipe::Kind;
    if (auto solid = ReadSolid(node, Detail::Full)) {
        recipe.kind = Shape;
        recipe.solid = std::move(*solid);
        // The same node takes the same branch for either detail, so there is a solid to
        // dereference.
        recipe.shadow = *ReadSolid(node, Detail::Shadow);
        // Without a "smooth" member, only an entry with "ball" is smoothed. The shadow never is.
        if (node.Get("smooth", node.Has("ball"))) recipe.solid.Smooth();
        return;
    }
    for (const auto& [key, kind] : {std::pair{"part", Part}, {"socket", Socket}, {"use", Use}}) {
        if (!node.Has(key)) continue;
        recipe.kind = kind;
        recipe.name = node[key].As<std::string>();
        break;
    }
    // A socket or a use reads no entries of its own. An entry with none of the keys above is still
    // a Group and goes on to its shapes.
    if (recipe.kind != Group && recipe.kind != Part) return;
    recipe.children = node["shapes"].List([&](const ContentNode& child) { return ModelRecipe::Read(child, palette); });
}

void ReadPlacement(ModelRecipe& recipe, const ContentNode& node) {
    recipe.placement = {node.Get("at", Vec3{0}), EulerRotation(node.Get("turn", Vec3{0})),
                        ReadScale<Vec3>(node, "scale")};
    const Vec3 scale = recipe.placement.scale;
    // One product catches a 0 on any axis, while negative scales pass.
    node.Check(scale.x * scale.y * scale.z != 0, "a scale must not be 0");
    // Every copy is drawn, and copies of copies multiply.
    recipe.copies = GetBetween(node, "copies", 1, 1, 64);
    if (recipe.copies > 1) recipe.step = node["step"].As<Vec3>();
    recipe.radial = GetBetween(node, "radial", 1, 1, 64);
    recipe.mirrored = node.Get("mirror", false);
}

void ReadColoring(ModelRecipe& recipe, const ContentNode& node, const Palette& palette) {
    if (const auto color = node.Find("color")) recipe.color = palette.Read(*color);
    if (const auto glow = node.Find("glow")) recipe.glow = glow->As<float>();
    recipe.castsShadow = node.Get("shadow", true);
    if (const auto recolor = node.Find("recolor")) recipe.recolor = palette.ReadSwaps(*recolor);
}

}  // namespace

ModelRecipe ModelRecipe::Read(const ContentNode& node, const Palette& palette) {
    ModelRecipe recipe{node};
    ReadKind(recipe, node, palette);
    ReadPlacement(recipe, node);
    ReadColoring(recipe, node, palette);
    return recipe;
}
