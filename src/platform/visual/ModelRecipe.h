#pragma once

#include "platform/scene/Transform.h"
#include "platform/visual/Palette.h"
#include "platform/visual/Solid.h"

/// One entry of a model as it was authored, with the entries inside it.
struct ModelRecipe {
    enum class Kind { Group, Shape, Part, Socket, Use };

    /// Throws a located `ContentError` for a mistake in it.
    static ModelRecipe Read(const ContentNode& node, const Palette& palette);

    /// For the mistakes that show only when the model is built.
    ContentNode source;
    Kind kind = Kind::Group;
    /// Of the part, the socket or the model that is used.
    std::string name;
    Solid solid, shadow;
    std::vector<ModelRecipe> children;

    Transform placement;
    /// Copies in a row, each `step` on; then that row around the y axis; then all of it mirrored in x.
    int copies = 1;
    Vec3 step{0};
    int radial = 1;
    bool mirrored = false;

    // What is inside inherits these.
    std::optional<Color> color;
    std::optional<float> glow;
    bool castsShadow = true;
    /// Each first colour becomes the second.
    std::vector<std::pair<Color, Color>> recolor;
};
