#pragma once

#include "platform/storage/ContentFolder.h"
#include "platform/visual/Model.h"
#include "platform/visual/Palette.h"

#include <map>
#include <memory>

/// Every model of `models/*.json`, coloured from `palette.json`. docs/models.md gives the format.
/// Models keep their addresses when the library is moved.
class ModelLibrary {
public:
    ModelLibrary() = default;
    explicit ModelLibrary(const ContentFolder& folder);

    const Model* Find(std::string_view name) const;
    /// Throws `ContentError` when there is none.
    const Model& Get(std::string_view name) const;
    /// The model that a value in a content file names.
    const Model& Read(const ContentNode& name) const;
    /// In order of name.
    std::vector<const Model*> All() const;

    const Palette& Colors() const { return palette; }

private:
    Palette palette;
    std::map<std::string, std::unique_ptr<Model>, std::less<>> models;
};
