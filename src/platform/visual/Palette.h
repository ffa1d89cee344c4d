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
    /// An object from names to colours, as pairs of colours.
    std::vector<std::pair<Color, Color>> ReadSwaps(const ContentNode& swaps) const;

private:
    Color Named(const std::string& name, const ContentNode& where) const;

    std::map<std::string, Color, std::less<>> colors;
};
