/*
 * Loads the art and checks the picture names in other content against it, so that a wrong name
 * fails at the node that holds it.
 */
#include "game/catalog/Assets.h"

#include <fmt/core.h>

#include <algorithm>

namespace Orvane::Valdrost {

// Rigs and effects are built from `models`, which must therefore stay declared before them. The
// binary searches below need `List` to give the icons in sorted order.
Assets::Assets(const ContentFolder& folder)
    : models(folder), rigs(folder, models), effects(folder, models.Colors()), icons(folder.List("icons", ".svg")) {}

// "model:tower" is looked up as the model "tower", and "coin" as the file icons/coin.svg.
Sprite Assets::ReadSprite(const ContentNode& name) const {
    constexpr std::string_view kPortrait = "model:";
    Sprite sprite = name.As<Sprite>();
    const bool exists = sprite.name.starts_with(kPortrait)
                            ? models.Find(sprite.name.substr(kPortrait.size())) != nullptr
                            : std::ranges::binary_search(icons, "icons/" + sprite.name + ".svg");
    if (!exists) name.Fail(fmt::format("there is no picture \"{}\"", sprite.name));
    return sprite;
}

void Assets::CheckTextPictures(const ContentNode& node) const {
    if (node.IsObject()) {
        for (const ContentNode& member : node.Members()) CheckTextPictures(member);
    } else if (node.IsArray()) {
        for (const ContentNode& item : node.Items()) CheckTextPictures(item);
    } else if (node.IsText()) {
        constexpr std::string_view kTag = "<sprite=";
        const std::string text = node.As<std::string>();
        for (std::size_t at = text.find(kTag); at != std::string::npos; at = text.find(kTag, at + 1)) {
            const std::size_t start = at + kTag.size(), end = text.find('>', start);
            // Without a '>' after this tag, no later tag can have one either, so the scan ends.
            if (end == std::string::npos) break;
            const std::string name = text.substr(start, end - start);
            // A number stands for a picture that the code hands the text.
            const bool isNumber =
                !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
            // Only icons count here, not model portraits. An empty name is no number, so it is
            // looked up as well.
            if (!isNumber && !std::ranges::binary_search(icons, "icons/" + name + ".svg")) {
                node.Fail(fmt::format("there is no picture \"{}\"", name));
            }
        }
    }
}

}  // namespace Orvane::Valdrost
