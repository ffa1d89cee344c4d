/*
 * Builds the whole catalogue in one constructor: the assets first, then the records, most of them
 * through a small helper that opens one file and hands its root to a reader function. Some readers
 * take records that earlier lines have filled, so the order of the assignments matters. A last
 * pass goes through eight of the files again for the pictures in their texts.
 */
#include "game/catalog/Content.h"

#include "game/catalog/EnemyReader.h"
#include "game/catalog/TowerReader.h"

namespace Orvane::Valdrost {

Content::Content(const ContentFolder& folder) : assets(std::make_shared<Assets>(folder)) {
    // Reads one file with a function that takes its top value and then the records that it refers to.
    const auto read = [&folder](const std::string& file, auto reader, const auto&... references) {
        return folder.Open(file).Read([&](const ContentNode& root) { return reader(root, references...); });
    };

    sounds = ReadSoundTable(folder);
    lands = read("lands.json", ReadLandLooks, *assets);
    project = read("project.json", ReadProjectConfig);
    economy = read("economy.json", ReadEconomyConfig);

    boosts = read("boosts.json", ReadBoosts, *assets);
    talents = read("talents.json", ReadTalents, *assets);
    runes = read("runes.json", ReadRunes, *assets);
    tutorial = read("tutorial.json", ReadTutorial);

    unitEffects = read("unit-effects.json", ReadUnitEffects, *assets);
    shots = read("shots.json", ReadShots, *assets);
    // Towers and enemies both refer to shots, so the shot table must be assigned before either;
    // moved up, they would be read against an empty table.
    towers = read("towers.json", ReadTowers, *assets, shots);
    enemies = read("enemies.json", ReadEnemies, *assets, shots);
    battlefield = read("battlefield.json", ReadBattlefield, *assets);
    levels = ReadLevels(folder, towers, enemies);

    theme = read("theme.json", ReadThemeColors);
    menu = read("menu.json", ReadMenu, *assets);
    // Needs the finished towers, because the number of upgradable types decides how many card
    // widths the file must give.
    hud = read("hud.json", ReadHud, *assets, towers);

    // The texts, wherever they stand, may show icons.
    for (const char* file : {"boosts.json", "talents.json", "runes.json", "tutorial.json", "towers.json",
                             "enemies.json", "menu.json", "hud.json"}) {
        folder.Open(file).Read([&](const ContentNode& root) { assets->CheckTextPictures(root); });
    }
}

}  // namespace Orvane::Valdrost
