/*
 * Turns the theme's content node into the interface colours, checking how many colours a list
 * holds before picking it apart. ReadThemeColors reads the single colours and the gold gradient,
 * then a list of three for every Tone.
 */
#include "game/catalog/ThemeColors.h"

namespace Orvane::Valdrost {

ui::Gradient ReadGradient(const ContentNode& node) {
    const std::vector<Color> pair = node.ListOf<Color>();
    node.Check(pair.size() == 2, "must be two colours");
    return {pair[0], pair[1]};
}

ThemeColors ReadThemeColors(const ContentNode& node) {
    ThemeColors colors{
        .ink = node["ink"].As<Color>(),
        .text = node["text"].As<Color>(),
        .softText = node["softText"].As<Color>(),
        .goldText = ReadGradient(node["goldText"]),
        .scrim = node["scrim"].As<Color>(),
    };
    for (const Tone tone : EnumValues<Tone>()) {
        const ContentNode entry = node["tones"][NameOf(tone)];
        const std::vector<Color> shades = entry.ListOf<Color>();
        entry.Check(shades.size() == 3, "must be three colours");
        // The first two shades make the face gradient and the third the lip. The slot is the
        // enumerator's value, which is how operator[] finds it again.
        colors.tones[std::size_t(tone)] = {{shades[0], shades[1]}, shades[2]};
    }
    return colors;
}

}  // namespace Orvane::Valdrost
