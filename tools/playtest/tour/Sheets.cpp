/*
 * Lays out models as captioned cards in a grid and photographs the grid, once for towers and once
 * for enemies. `PhotographModels` gathers model names and captions from the shipped content, and
 * `PhotographSheet` turns each list into one picture. Each sheet starts a host of its own, sized
 * to its grid, and takes its picture before that host goes.
 */
#include "game/catalog/ModelNames.h"
#include "game/screens/theme/Theme.h"
#include "platform/scene/World.h"
#include "playtest/Session.h"
#include "playtest/tour/Photographer.h"
#include "playtest/tour/Tour.h"

namespace Playtest::Tour {
namespace {

struct Sitter {
    std::string model, caption;
};

void PhotographSheet(const std::string& directory, const std::string& name, std::span<const Sitter> sitters,
                     int columns) {
    constexpr Vec2i kCellPixels{200, 230};
    // Rounds up, so that a partly filled last row keeps its height: 10 sitters in 9 columns make
    // (10 + 8) / 9 = 2 rows.
    const Vec2i cells{columns, (int(sitters.size()) + columns - 1) / columns};
    WindowlessHost host{{.screenSize = cells * kCellPixels}};
    const Theme theme{ShippedContent()};
    // One pixel in canvas units, so that the sizes below can be given in pixels.
    const float unit = 1 / ui::Canvas::PixelsPerUnit();
    const Vec2 cell = Vec2{kCellPixels} * unit;

    auto& canvas = ui::Canvas::Create(Service<World>().LastingRoot(), "Sheet");
    auto& paper = canvas.AddChild<ui::Panel>("Paper", ui::Fill(), theme.Flat(Tone::Well, 0));
    for (int i = 0; const Sitter& sitter : sitters) {
        // Rows run downwards, hence the minus: in 9 columns, `i` = 10 lands in column 1, row -1.
        const Vec2 corner = cell * Vec2{i % columns, -(i / columns)};
        auto& place = paper.AddChild(sitter.model, ui::At(ui::kTopLeft, corner, cell));
        auto& card = theme.Panel(place, "Card", ui::Fill(4 * unit));
        card.AddChild<ui::Image>("Portrait", ui::At(ui::kTop, {0, -8 * unit}, Vec2{172 * unit}),
                                 Sprite{"model:" + sitter.model});
        card.AddChild<ui::Label>("Caption", ui::BottomBand(28 * unit, 12 * unit), theme.Text(20 * unit),
                                 sitter.caption);
        ++i;
    }
    host.RunFrames();
    Photographer{directory + "/"}.Take(name);
}

}  // namespace

void PhotographModels(const std::string& directory) {
    const Content& content = ShippedContent();
    std::vector<Sitter> towers, enemies;
    // Those with three levels first, so that every row holds whole towers.
    for (const bool hasLevels : {true, false}) {
        for (const TowerType type : EnumValues<TowerType>()) {
            const int levels = content.towers.GetTowerStatsCount(type);
            // The comparison stays the same throughout the loop, so a type is listed in just one
            // of the two passes.
            for (int level = 0; level < levels && (levels > 1) == hasLevels; ++level) {
                towers.push_back(
                    {ModelName(type, level), fmt::format("{} {}", content.towers.GetNameByType(type), level + 1)});
            }
        }
    }
    for (const auto& [type, enemy] : content.enemies.enemyDictionary)
        enemies.push_back({ModelName(type), enemy.DisplayName});
    // Nine columns hold three towers of three levels.
    PhotographSheet(directory, "towers", towers, 9);
    PhotographSheet(directory, "enemies", enemies, 7);
}

}  // namespace Playtest::Tour
