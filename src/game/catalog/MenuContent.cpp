#include "game/catalog/MenuContent.h"

#include "game/catalog/Assets.h"
#include "game/catalog/ThemeColours.h"

#include <fmt/format.h>

namespace Orvane::Valdrost {
namespace {

std::string Text(const ContentNode& node) { return node.As<std::string>(); }

std::string NumberPattern(const ContentNode& node) {
    try {
        static_cast<void>(fmt::format(fmt::runtime(Text(node)), 1));
    } catch (const fmt::format_error&) {
        node.Fail("may hold no braces but {0}");
    }
    return Text(node);
}

MenuContent::Title ReadTitle(const ContentNode& node, const Assets& assets) {
    const auto heroes = node["heroes"].List([&](const ContentNode& hero) { return assets.ReadSprite(hero); });
    node["heroes"].Check(heroes.size() == 3, "must be three pictures");
    return {Text(node["logo"]), Text(node["tagline"]), ReadGradient(node["sky"]), heroes};
}

MenuContent::Runes ReadRuneScreen(const ContentNode& node) {
    MenuContent::Runes runes{
        .tab = Text(node["tab"]),
        .backdrop = ReadGradient(node["backdrop"]),
        .armour = Text(node["armour"]),
        .equip = Text(node["equip"]),
        .unEquip = Text(node["unEquip"]),
        .inUse = Text(node["inUse"]),
        .notEnoughGems = Text(node["notEnoughGems"]),
        .cannotEquip = Text(node["cannotEquip"]),
    };
    for (const RuneType type : EnumValues<RuneType>()) {
        runes.statPrefixMap[type] = type == RuneType::None ? "" : Text(node["stats"][NameOf(type)]);
    }
    return runes;
}

MenuContent::Talents ReadTalentScreen(const ContentNode& node, const Assets& assets) {
    MenuContent::Talents talents{Text(node["tab"]), ReadGradient(node["backdrop"]), Text(node["free"]),
                                 Text(node["owned"])};
    for (const ContentNode& badge : node["badges"].Members()) {
        talents.badges[badge.KeyAs<EStatBoost>()] = assets.ReadSprite(badge);
    }
    return talents;
}

MenuContent::Settings ReadSettings(const ContentNode& node) {
    return {Text(node["title"]), Text(node["pausedTitle"]), Text(node["sound"]), Text(node["vibration"]),
            Text(node["done"]),  Text(node["resume"]),      Text(node["home"])};
}

}  // namespace

MenuContent ReadMenu(const ContentNode& root, const Assets& assets) {
    const ContentNode battle = root["battle"];
    return {
        .title = ReadTitle(root["title"], assets),
        .battle = {Text(battle["tab"]), NumberPattern(battle["arena"]), Text(battle["start"])},
        .runes = ReadRuneScreen(root["runes"]),
        .talents = ReadTalentScreen(root["talents"], assets),
        .settings = ReadSettings(root["settings"]),
    };
}

}  // namespace Orvane::Valdrost
