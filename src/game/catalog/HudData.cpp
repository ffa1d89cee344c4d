/*
 * Reads the texts, timings and prices of the HUD, with one small function for most sections and a
 * last one that puts them together. Texts that are filled in during play are tried out with sample
 * arguments while loading, so a placeholder that does not fit fails at start-up instead of in a
 * match. Most sections are filled by position, so the order of the reads must follow the order of
 * the fields; two swapped texts would still compile.
 */
#include "game/catalog/HudData.h"

#include "game/catalog/Assets.h"
#include "game/catalog/CheckedValues.h"
#include "game/catalog/TowerLevelData.h"

#include <algorithm>

namespace Orvane::Valdrost {
namespace {

// The count is that of the upgradable tower types, handed in by ReadHud.
HudData::Cards ReadCards(const ContentNode& node, std::size_t cardCount) {
    HudData::Cards cards{node["widths"].ListOf<float>(), ReadText(node["summon"])};
    // The list also needs an entry for no cards at all, hence more widths than cards: 5 tower
    // types need at least 6 widths, for 0 to 5 cards.
    node["widths"].Check(cards.buttonMinWidthMap.size() > cardCount, "needs a width for every number of cards");
    return cards;
}

HudData::UpgradeAll ReadUpgradeAll(const ContentNode& node) {
    const std::vector<int> prices = node["prices"].ListOf<int>();
    // The test for an empty list must stand first, because taking the minimum of an empty range is
    // undefined.
    node["prices"].Check(!prices.empty() && std::ranges::min(prices) > 0, "needs prices above 0");
    return {{node.Get("formula", false), prices}, ReadText(node["caption"]), ReadText(node["prefix"])};
}

// Unlike the prices for upgrading all, a base price of 0 is allowed here.
HudData::UpgradeByType ReadUpgradeByType(const ContentNode& node) {
    return {ReadBetween(node["basePrice"], 0, kMostCoins), ReadText(node["caption"]), ReadText(node["title"])};
}

HudData::TowerOptions ReadTowerOptions(const ContentNode& node) {
    // The title is tried with a text and a number, in that order, so "{} {}" passes but a third
    // placeholder fails. The pattern itself is kept, not the filled sample.
    return {node["introducedFrom"].As<int>(), ReadBetween(node["saleSeconds"], 0.0f, kLongestSpell),
            ReadPattern(node["title"], "Archer", 1), ReadText(node["upgrade"]), ReadText(node["sell"])};
}

HudData::RefusedDrop ReadRefusedDrop(const ContentNode& node) {
    // The three reasons form a nested group of their own, followed by how long the message stays.
    return {{ReadText(node["taken"]), ReadText(node["route"]), ReadText(node["coins"])},
            ReadBetween(node["seconds"], 0.0f, kLongestSpell)};
}

HudData::WaveAlert ReadWaveAlert(const ContentNode& node) {
    return {ReadBetween(node["gateSeconds"], 0.0f, kLongestSpell), ReadBetween(node["delay"], 0.0f, kLongestSpell),
            ReadBetween(node["seconds"], 0.0f, kLongestSpell), ReadText(node["progressPrefix"])};
}

HudData::WaveTimer ReadWaveTimer(const ContentNode& node) {
    // The samples show what each pattern may use: two whole numbers for "attack", one for
    // "attackRibbon". The countdown ribbon is plain text and is not tried out.
    return {ReadBetween(node["countdownRibbonSeconds"], 0.0f, kLongestSpell),
            ReadBetween(node["attackRibbonSeconds"], 0.0f, kLongestSpell), ReadText(node["countdownRibbon"]),
            ReadPattern(node["attack"], 1, 1), ReadPattern(node["attackRibbon"], 1)};
}

HudData::Skip ReadSkip(const ContentNode& node) {
    return {ReadBetween(node["introDelay"], 0.0f, kLongestSpell),
            ReadBetween(node["introSeconds"], 0.0f, kLongestSpell), ReadText(node["caption"]),
            ReadText(node["introduction"])};
}

HudData::Restart ReadRestart(const ContentNode& node) {
    return {ReadText(node["title"]), ReadText(node["explanation"]), ReadText(node["wave"]), ReadText(node["arena"])};
}

// Serves both the win and the loss screen, so the two nodes must have the same five members.
HudData::Result ReadResult(const ContentNode& node) {
    return {ReadText(node["title"]), ReadText(node["message"]), ReadText(node["gems"]), ReadText(node["menu"]),
            ReadText(node["again"])};
}

// Rows keep the order of the file, and nothing here demands that there be any.
HudData::SpecialTiles ReadTileRows(const ContentNode& node, const Assets& assets) {
    const auto readRow = [&](const ContentNode& row) {
        return HudData::SpecialTiles::Row{assets.ReadSprite(row["icon"]), ReadText(row["name"]),
                                          ReadText(row["effect"])};
    };
    return {ReadText(node["title"]), node["rows"].List(readRow)};
}

}  // namespace

HudData ReadHud(const ContentNode& root, const Assets& assets, const TowerLevelData& towers) {
    // These fields are named, but they must still stand in the order in which HudData declares
    // them, or the code does not compile.
    return {
        .cards = ReadCards(root["cards"], towers.GetAllUpgradableTowerTypes().size()),
        .upgradeAll = ReadUpgradeAll(root["upgradeAll"]),
        .upgradeByType = ReadUpgradeByType(root["upgradeByType"]),
        .towerOptions = ReadTowerOptions(root["towerOptions"]),
        .refusedDrop = ReadRefusedDrop(root["refusedDrop"]),
        .waveAlert = ReadWaveAlert(root["waveAlert"]),
        .waveTimer = ReadWaveTimer(root["waveTimer"]),
        .skip = ReadSkip(root["skip"]),
        .restart = ReadRestart(root["restart"]),
        .boostOffer = {ReadText(root["boostOffer"]["title"]), ReadText(root["boostOffer"]["prompt"])},
        .win = ReadResult(root["win"]),
        .loss = ReadResult(root["loss"]),
        .specialTiles = ReadTileRows(root["specialTiles"], assets),
        .dismiss = ReadText(root["dismiss"]),
        .tapToContinue = ReadText(root["tapToContinue"]),
        .notEnoughCoins = ReadText(root["notEnoughCoins"]),
    };
}

}  // namespace Orvane::Valdrost
