#pragma once

#include "platform/animation/Rig.h"
#include "platform/visual/ModelLibrary.h"

/// Every rig of `rigs/*.json`. docs/models.md gives the format. Rigs keep their addresses when the library is moved.
class RigLibrary {
public:
    RigLibrary() = default;
    /// Also checks that the rig of each model exists.
    RigLibrary(const ContentFolder& folder, const ModelLibrary& models);

    /// Throws `ContentError` when there is none.
    const Rig& Get(std::string_view name) const;
    /// The model's own rig, or one that does nothing.
    const Rig& For(const Model& model) const;

private:
    std::map<std::string, Rig, std::less<>> rigs;
};
