#include "game/catalog/Assets.h"

#include <fmt/core.h>

namespace Orvane::Valdrost {

Assets::Assets(const ContentFolder& folder)
    : models(folder), rigs(folder, models), effects(folder, models.Colors()), icons(folder.List("icons", ".svg")) {}

Sprite Assets::ReadSprite(const ContentNode& name) const {
    constexpr std::string_view kPortrait = "model:";
    Sprite sprite = name.As<Sprite>();
    const bool exists = sprite.name.starts_with(kPortrait)
                            ? models.Find(sprite.name.substr(kPortrait.size())) != nullptr
                            : std::ranges::binary_search(icons, "icons/" + sprite.name + ".svg");
    if (!exists) name.Fail(fmt::format("there is no picture \"{}\"", sprite.name));
    return sprite;
}

}  // namespace Orvane::Valdrost
