#pragma once

#include "platform/animation/RigLibrary.h"
#include "platform/storage/ContentFolder.h"
#include "platform/visual/EffectLibrary.h"
#include "platform/visual/ModelLibrary.h"

namespace Orvane::Valdrost {

/// The art that the other content refers to by name.
struct Assets {
    explicit Assets(const ContentFolder& folder);

    /// The icon or model portrait that a value in a content file names.
    Sprite ReadSprite(const ContentNode& name) const;
    /// Fails on a `<sprite=name>` in any text under `node` that names no icon, so that it is found at start-up
    /// rather than when it is drawn.
    void CheckTextPictures(const ContentNode& node) const;

    ModelLibrary models;
    RigLibrary rigs;
    EffectLibrary effects;
    /// Paths within the content folder.
    std::vector<std::string> icons;
};

}  // namespace Orvane::Valdrost
