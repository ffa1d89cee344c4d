#pragma once

#include "platform/visual/BuriedFaces.h"
#include "platform/visual/Model.h"
#include "platform/visual/ModelRecipe.h"

/// Turns a recipe into the parts, sockets and triangles of a model.
class ModelBuilder {
public:
    using Recipes = std::map<std::string, ModelRecipe>;

    /// `inRecipes` are the models that a recipe may use.
    ModelBuilder(Model& inModel, const Recipes& inRecipes) : model(inModel), recipes(inRecipes) {}

    void Build(const ModelRecipe& recipe);

private:
    /// What an entry inherits from those around it.
    struct Context {
        Mat4 matrix{1};
        int part = 0;
        int depth = 0;
        std::optional<Color> color;
        float glow = 0;
        bool castsShadow = true;
        /// Innermost last.
        std::vector<const ModelRecipe*> recolorings;

        bool IsMirrored() const { return glm::determinant(matrix) < 0; }
    };

    void AddCopies(const ModelRecipe& recipe, Context context);
    void Add(const ModelRecipe& recipe, Context context);
    void AddShape(const ModelRecipe& recipe, const Context& context);
    void AddSurface(const Solid& solid, Vec4 color, std::uint32_t part);
    void AddShadow(const Solid& solid, std::uint32_t part);

    Model& model;
    const Recipes& recipes;
    std::vector<PlacedSolid> surfaces, shadows;
};
