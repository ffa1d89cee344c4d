/*
 * Builds the scenery tables from their content node, with models and effects looked up in the
 * loaded assets. ReadLandLooks reads the shared tile, paving and gate, then fills two arrays
 * indexed by enum value, so the content names its entries by enum name and their order there has
 * no effect. The looks hold plain pointers to assets and own none, so the assets must outlive
 * them.
 */
#include "game/catalog/LandLooks.h"

#include <fmt/core.h>

namespace Orvane::Valdrost {
namespace {

template <std::size_t Count>
std::array<Color, Count> ReadColors(const ContentNode& node) {
    const auto list = node.ListOf<Color>();
    // Checked before the copy, because the array has room for exactly Count colours.
    node.Check(list.size() == Count, fmt::format("there must be {} colours", Count));
    std::array<Color, Count> colors;
    std::ranges::copy(list, colors.begin());
    return colors;
}

Landmark ReadLandmark(const ContentNode& node, const Assets& assets) {
    // Without an "effect" member the pointer stays null, which stands for a landmark with no
    // effect.
    return {&assets.models.Read(node["model"]), node.Has("effect") ? &assets.effects.Read(node["effect"]) : nullptr};
}

LandLook ReadLand(const ContentNode& node, const Assets& assets) {
    const auto readChoice = [&](std::string_view member) {
        auto choice = node[member].List([&](const ContentNode& name) { return &assets.models.Read(name); });
        // One model is picked at random from a choice, so an empty list would leave nothing to
        // pick.
        node[member].Check(!choice.empty(), "there must be a model");
        return choice;
    };
    const ContentNode light = node["light"], sea = node["sea"];
    // The colour of the deeps is used twice, in the lighting and as the land's own, so one value
    // in the content sets both.
    return {
        .lighting = {light["towardSun"].As<Vec3>(), light["sun"].As<Color>(), light["sky"].As<Color>(),
                     light["bounce"].As<Color>(), sea["deeps"].As<Color>()},
        .tiles = ReadColors<2>(node["tiles"]),
        .rim = node["rim"].As<Color>(),
        .seam = node["seam"].As<Color>(),
        .paving = node["paving"].As<Color>(),
        .cliff = ReadColors<3>(node["cliff"]),
        .foam = sea["foam"].As<Color>(),
        .shallows = sea["shallows"].As<Color>(),
        .deeps = sea["deeps"].As<Color>(),
        .seaGlow = sea.Get("glow", 0.0f),
        .obstacles = readChoice("obstacles"),
        .tallProps = readChoice("tallProps"),
        .lowProps = readChoice("lowProps"),
        .tufts = readChoice("tufts"),
        .seaProps = readChoice("seaProps"),
        .weather = &assets.effects.Read(node["weather"]),
    };
}

}  // namespace

LandLooks ReadLandLooks(const ContentNode& root, const Assets& assets) {
    LandLooks looks{&assets.models.Read(root["tile"]), &assets.models.Read(root["paving"]),
                    ReadLandmark(root["gate"], assets)};
    for (const TileType type : EnumValues<TileType>()) {
        // DEFAULT needs no entry in the content, and its landmark keeps null pointers.
        if (type == TileType::DEFAULT) continue;
        looks.specialTiles[std::size_t(type)] = ReadLandmark(root["specialTiles"][NameOf(type)], assets);
    }
    for (const Land land : EnumValues<Land>())
        looks.lands[std::size_t(land)] = ReadLand(root["lands"][NameOf(land)], assets);
    return looks;
}

}  // namespace Orvane::Valdrost
