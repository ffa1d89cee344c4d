#include "game/catalog/HudData.h"

#include "game/catalog/Assets.h"
#include "game/catalog/TowerLevelData.h"

#include <fmt/format.h>
#include <algorithm>

namespace Orvane::Valdrost {
namespace {

std::string Text(const ContentNode& node) { return node.As<std::string>(); }

/// A text with placeholders, which must fit arguments like these.
template <class... Args>
std::string Pattern(const ContentNode& node, const Args&... samples) {
    try {
        std::ignore = fmt::vformat(Text(node), fmt::make_format_args(samples...));
    } catch (const fmt::format_error& error) {
        node.Fail(error.what());
    }
    return Text(node);
}

HudData::Cards ReadCards(const ContentNode& node, std::size_t cardCount) {
    HudData::Cards cards{node["widths"].ListOf<float>(), Text(node["summon"])};
    node["widths"].Check(cards.buttonMinWidthMap.size() > cardCount, "needs a width for every number of cards");
    return cards;
}

HudData::UpgradeAll ReadUpgradeAll(const ContentNode& node) {
    const std::vector<int> prices = node["prices"].ListOf<int>();
    node["prices"].Check(!prices.empty() && std::ranges::min(prices) > 0, "needs prices above 0");
    return {{node.Get("formula", false), prices}, Text(node["caption"]), Text(node["prefix"])};
}

HudData::UpgradeByType ReadUpgradeByType(const ContentNode& node) {
    return {node["basePrice"].As<int>(), Text(node["caption"]), Text(node["title"])};
}

HudData::TowerOptions ReadTowerOptions(const ContentNode& node) {
    return {node["introducedFrom"].As<int>(), node["saleSeconds"].As<float>(), Pattern(node["title"], "Archer", 1),
            Text(node["upgrade"]), Text(node["sell"])};
}

HudData::WaveAlert ReadWaveAlert(const ContentNode& node) {
    return {node["gateSeconds"].As<float>(), node["delay"].As<float>(), node["seconds"].As<float>(),
            Text(node["progressPrefix"])};
}

HudData::WaveTimer ReadWaveTimer(const ContentNode& node) {
    return {node["countdownRibbonSeconds"].As<float>(), node["attackRibbonSeconds"].As<float>(),
            Text(node["countdownRibbon"]), Pattern(node["attack"], 1, 1), Pattern(node["attackRibbon"], 1)};
}

HudData::Skip ReadSkip(const ContentNode& node) {
    return {node["introDelay"].As<float>(), node["introSeconds"].As<float>(), Text(node["caption"]),
            Text(node["introduction"])};
}

HudData::Restart ReadRestart(const ContentNode& node) {
    return {Text(node["title"]), Text(node["explanation"]), Text(node["wave"]), Text(node["arena"])};
}

HudData::Result ReadResult(const ContentNode& node) {
    return {Text(node["title"]), Text(node["message"]), Text(node["gems"]), Text(node["menu"]), Text(node["again"])};
}

HudData::SpecialTiles ReadTileRows(const ContentNode& node, const Assets& assets) {
    const auto readRow = [&](const ContentNode& row) {
        return HudData::SpecialTiles::Row{assets.ReadSprite(row["icon"]), Text(row["name"]), Text(row["effect"])};
    };
    return {Text(node["title"]), node["rows"].List(readRow)};
}

}  // namespace

HudData ReadHud(const ContentNode& root, const Assets& assets, const TowerLevelData& towers) {
    return {
        .cards = ReadCards(root["cards"], towers.GetAllUpgradableTowerTypes().size()),
        .upgradeAll = ReadUpgradeAll(root["upgradeAll"]),
        .upgradeByType = ReadUpgradeByType(root["upgradeByType"]),
        .towerOptions = ReadTowerOptions(root["towerOptions"]),
        .waveAlert = ReadWaveAlert(root["waveAlert"]),
        .waveTimer = ReadWaveTimer(root["waveTimer"]),
        .skip = ReadSkip(root["skip"]),
        .restart = ReadRestart(root["restart"]),
        .boostOffer = {Text(root["boostOffer"]["title"]), Text(root["boostOffer"]["prompt"])},
        .win = ReadResult(root["win"]),
        .loss = ReadResult(root["loss"]),
        .specialTiles = ReadTileRows(root["specialTiles"], assets),
        .dismiss = Text(root["dismiss"]),
        .tapToContinue = Text(root["tapToContinue"]),
    };
}

}  // namespace Orvane::Valdrost
