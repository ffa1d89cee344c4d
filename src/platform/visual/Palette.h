#pragma once

#include "platform/storage/ContentNode.h"

#include <map>

/// The named colours that models and effects share.
class Palette {
public:
    Palette() = default;
    explicit Palette(const ContentNode& root);

    /// The colour that a value in a content file names, or spells out as "#rrggbb" or "#rrggbbaa".
    Color Read(const ContentNode& value) const;

private:
    std::map<std::string, Color, std::less<>> colors;
};
