#pragma once

#include "platform/storage/ContentFolder.h"
#include "platform/visual/Effect.h"
#include "platform/visual/Palette.h"

#include <map>

/// Every particle effect of `effects.json`. docs/models.md gives the format.
/// Effects keep their addresses when the library is moved.
class EffectLibrary {
public:
    EffectLibrary() = default;
    EffectLibrary(const ContentFolder& folder, const Palette& palette);

    /// Throws `ContentError` when there is none.
    const Effect& Get(std::string_view name) const;
    /// The effect that a value in a content file names.
    const Effect& Read(const ContentNode& name) const;

private:
    std::map<std::string, Effect, std::less<>> effects;
};
