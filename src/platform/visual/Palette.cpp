/*
 * Keeps colours by name and resolves the values of content files against them, failing at the node
 * that used an unknown name.
 */
#include "platform/visual/Palette.h"

Palette::Palette(const ContentNode& root) {
    for (const ContentNode& entry : root.Members()) colors[entry.Key()] = entry.As<Color>();
}

Color Palette::Read(const ContentNode& value) const {
    const auto name = value.As<std::string>();
    return name.starts_with('#') ? value.As<Color>() : Named(name, value);
}

std::vector<std::pair<Color, Color>> Palette::ReadSwaps(const ContentNode& swaps) const {
    std::vector<std::pair<Color, Color>> pairs;
    // The colour to replace has to be a name, since the key goes straight to Named; only its
    // replacement may start with #.
    for (const ContentNode& swap : swaps.Members()) pairs.emplace_back(Named(swap.Key(), swap), Read(swap));
    return pairs;
}

Color Palette::Named(const std::string& name, const ContentNode& where) const {
    const auto found = colors.find(name);
    if (found == colors.end()) where.Fail("palette.json has no colour \"" + name + "\"");
    return found->second;
}
