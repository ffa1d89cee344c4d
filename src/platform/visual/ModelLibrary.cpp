/*
 * Loads the palette, reads every model file into recipes, and builds a model from each. Reading
 * and building are separate passes because a recipe may refer to one that is read later. Lookups
 * then return pointers or references to models that the library owns.
 */
#include "platform/visual/ModelLibrary.h"

#include "platform/visual/ModelBuilder.h"

#include <fmt/core.h>

#include <list>

ModelLibrary::ModelLibrary(const ContentFolder& folder)
    : palette(folder.Open("palette.json").Read([](const ContentNode& root) { return Palette{root}; })) {
    // A model may use one from any file, so every file stays open until all are built.
    std::list<ContentFile> files;
    // Recipes hold on to their content nodes, which the builder uses to report errors. The list of
    // files leaves earlier ones in place as it grows.
    ModelBuilder::Recipes recipes;
    for (const std::string& path : folder.List("models", ".json")) {
        files.emplace_back(path, folder.ReadText(path)).Read([&](const ContentNode& root) {
            for (const ContentNode& entry : root.Members()) {
                // `emplace` keeps the first recipe of a name and reports that the second was not
                // added.
                const bool isNew = recipes.emplace(entry.Key(), ModelRecipe::Read(entry, palette)).second;
                entry.Check(isNew, "another file has a model of this name");
                auto& model = models[entry.Key()] = std::make_unique<Model>();
                model->name = entry.Key();
                model->rig = entry.Get<std::string>("rig", "");
            }
        });
    }
    // The order does not matter, since a used model is expanded from its recipe and not from its
    // finished mesh. Each model was entered together with its recipe, so `at` finds one.
    for (const auto& [name, model] : models) ModelBuilder{*model, recipes}.Build(recipes.at(name));
}

const Model* ModelLibrary::Find(std::string_view name) const {
    const auto found = models.find(name);
    return found == models.end() ? nullptr : found->second.get();
}

// For names that come from code; `Read` reports through the content node instead.
const Model& ModelLibrary::Get(std::string_view name) const {
    const Model* model = Find(name);
    if (!model) throw ContentError{fmt::format("models: there is no model \"{}\"", name)};
    return *model;
}

const Model& ModelLibrary::Read(const ContentNode& name) const {
    const Model* model = Find(name.As<std::string>());
    if (!model) name.Fail(fmt::format("there is no model \"{}\"", name.As<std::string>()));
    return *model;
}

std::vector<const Model*> ModelLibrary::All() const {
    std::vector<const Model*> all;
    // The map is sorted, so the models come in order of name.
    for (const auto& [name, model] : models) all.push_back(model.get());
    return all;
}
