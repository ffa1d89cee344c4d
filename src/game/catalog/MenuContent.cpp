/*
 * Reads the words, backdrops and pictures of the menu screens, with one helper for each of the
 * larger screens and the battle tab read in place. ReadMenu hands each helper its own part of the
 * root and gathers the results by value. Several results are filled by position, so the order of
 * the reads must match the order in which MenuContent declares the members.
 */
#include "game/catalog/MenuContent.h"

#include "game/catalog/Assets.h"
#include "game/catalog/CheckedValues.h"
#include "game/catalog/ThemeColors.h"

namespace Orvane::Valdrost {
namespace {

MenuContent::Title ReadTitle(const ContentNode& node, const Assets& assets) {
    const auto heroes = node["heroes"].List([&](const ContentNode& hero) { return assets.ReadSprite(hero); });
    // The loading screen has a left, a middle and a right hero, so the order of the pictures
    // matters too.
    node["heroes"].Check(heroes.size() == 3, "must be three pictures");
    return {ReadText(node["logo"]), ReadText(node["tagline"]), ReadGradient(node["sky"]), heroes};
}

MenuContent::Runes ReadRuneScreen(const ContentNode& node) {
    MenuContent::Runes runes{
        .tab = ReadText(node["tab"]),
        .backdrop = ReadGradient(node["backdrop"]),
        .armour = ReadText(node["armour"]),
        .equip = ReadText(node["equip"]),
        .unEquip = ReadText(node["unEquip"]),
        .inUse = ReadText(node["inUse"]),
        .notEnoughGems = ReadText(node["notEnoughGems"]),
        .cannotEquip = ReadText(node["cannotEquip"]),
        .notKept = ReadText(node["notKept"]),
    };
    for (const RuneType type : EnumValues<RuneType>()) {
        // None has no word in the content, but it still gets an empty entry, so a lookup by any
        // rune type finds one.
        runes.statPrefixMap[type] = type == RuneType::None ? "" : ReadText(node["stats"][NameOf(type)]);
    }
    return runes;
}

MenuContent::Talents ReadTalentScreen(const ContentNode& node, const Assets& assets) {
    MenuContent::Talents talents{ReadText(node["tab"]), ReadGradient(node["backdrop"]), ReadText(node["free"]),
                                 ReadText(node["owned"])};
    // Set by name because the badges are declared between it and the four members filled above.
    talents.notKept = ReadText(node["notKept"]);
    // Only the boosts listed in the content get a badge, so the map may lack some values of
    // EStatBoost.
    for (const ContentNode& badge : node["badges"].Members()) {
        talents.badges[badge.KeyAs<EStatBoost>()] = assets.ReadSprite(badge);
    }
    return talents;
}

MenuContent::Settings ReadSettings(const ContentNode& node) {
    // All seven are strings, so the compiler would accept two of them swapped. A member added to
    // Settings needs its read at the same place here.
    return {ReadText(node["title"]),     ReadText(node["pausedTitle"]), ReadText(node["sound"]),
            ReadText(node["vibration"]), ReadText(node["done"]),        ReadText(node["resume"]),
            ReadText(node["home"])};
}

}  // namespace

MenuContent ReadMenu(const ContentNode& root, const Assets& assets) {
    const ContentNode battle = root["battle"];
    return {
        .title = ReadTitle(root["title"], assets),
        .battle = {ReadText(battle["tab"]), ReadPattern(battle["arena"], 1), ReadText(battle["start"])},
        .runes = ReadRuneScreen(root["runes"]),
        .talents = ReadTalentScreen(root["talents"], assets),
        .settings = ReadSettings(root["settings"]),
    };
}

}  // namespace Orvane::Valdrost
