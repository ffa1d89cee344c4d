#include "game/scenes/tutorial/MatchTutorial.h"

#include "game/battlefield/GridManagerV2.h"
#include "game/kit/GameplayPause.h"
#include "game/kit/Layers.h"
#include "game/progression/FTUEController.h"
#include "game/scenes/tutorial/TutorialOverlay.h"
#include "game/screens/tutorial/CardFence.h"
#include "game/screens/tutorial/FTUE_GridBlocker.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Sway.h"
#include "platform/visual/Camera.h"
#include "platform/visual/GroundDecal.h"

namespace Orvane::Valdrost {
namespace {

constexpr float kTile = ArenaMap::kTileSize;
/// Three tiles across: a finger that misses the suggested tile a little is not refused.
constexpr float kOpening = 3 * kTile;
constexpr float kBlockerReach = 200;

FTUE_GridBlocker& BuildGridBlocker(SceneObject& root, const HudFrame& hud) {
    SceneObject& blocker = root.AddChild("Grid blocker");
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
        SceneObject& slab = blocker.AddChild("Slab", side * (kOpening + kBlockerReach) / 2.0f);
        slab.SetLayer(Layers::kPlacementBlocker);
        slab.Add<BoxCollider>(BoxSettings{.size = {kBlockerReach, 0.2f, kBlockerReach}, .centre = kUp * 0.1f});
    }
    // A gold frame round the tiles on offer, a breath of light in it and a beating mark on the best one: the
    // tiles keep their own colours, so that it reads as a highlight and not as a glare.
    const Color gold = hud.theme.colors.goldText.top;
    blocker.AddChild("Opening").Add<GroundDecal>(DecalShape::Square, kOpening / 2, gold);
    blocker.AddChild("Light").Add<GroundDecal>(DecalShape::Glow, kOpening * 0.55f, gold.WithAlpha(0.2f));
    SceneObject& suggestion = blocker.AddChild("Suggestion");
    suggestion.Add<GroundDecal>(DecalShape::Square, kTile * 0.42f, kWhite.WithAlpha(0.9f));
    suggestion.Add<ui::Sway>(ui::SwaySettings{.period = 1.1f, .pulse = 0.1f});
    return hud.logic.Add<FTUE_GridBlocker>(hud.arena, blocker);
}

/// The drag from the card at `rank` among those that the player can pay for, or from the last of them.
Sighting SightDrag(std::vector<TowerSpawnButton*> cards, std::size_t rank, const FTUE_GridBlocker& blocker,
                   const Content& content) {
    std::erase_if(cards, [](const TowerSpawnButton* card) {
        return !card->IsRunning() || !card->IsAffordable() || card->Type() == TowerType::Wall;
    });
    const std::optional<Vec3> opening = blocker.Opening();
    if (cards.empty() || !opening) return Sighting::Impossible();

    const TowerSpawnButton& card = *cards[std::min(rank, cards.size() - 1)];
    Sighting sighting = Sighting::Of(&card.Element());
    const Vec2 aim = content.battlefield.placement.dragOffset * ui::Canvas::PixelsPerUnit();
    sighting.dragTo = Vec2{Camera::Main()->WorldToScreenPoint(*opening)} - aim;
    sighting.carried = content.towers.GetIconByType(card.Type());
    return sighting;
}

/// A tower whose upgrade the player can pay for.
Sighting SightUpgradableTower(const TowerInteractor& interactor) {
    // The step pauses the match, which would knock a tower out of the player's hand.
    if (!GameplayPause::IsPaused() && !Service<Input>().Fingers().empty()) return {};
    for (const Tessmoor::GridTileV2* tile : Helper::GridSystem::GridManagerV2::Instance()->Tiles()) {
        const TowerBase* tower = tile->ContainedTower();
        if (!tower || !interactor.CanUpgrade(*tower)) continue;
        Sighting sighting = Sighting::OfWorld(tower->Position() + kUp * 2.0f, kTile * 0.65f);
        if (sighting.box) return sighting;
    }
    return {};
}

TargetFinders FirstMatchFinders(const HudFrame& hud, const MatchTargets& targets, const FTUE_GridBlocker& blocker) {
    const Vec3 keep = hud.arena.map.PositionOf(hud.arena.map.king) + kUp * 3.5f;
    const auto drag = [&](std::size_t rank) {
        return [cards = targets.cards, rank, &blocker, &content = hud.content] {
            return SightDrag(cards, rank, blocker, content);
        };
    };
    return {
        {FTUETarget::King, [keep] { return Sighting::OfWorld(keep, kTile * 0.9f); }},
        {FTUETarget::CoinCounter, [&counter = targets.coinCounter] { return Sighting::Of(&counter); }},
        {FTUETarget::FirstCard, drag(0)},
        {FTUETarget::SecondCard, drag(1)},
    };
}

TargetFinders OptionsFinders(const TowerOptions& options) {
    const auto upgrade = [options] {
        const TowerBase* tower = options.interactor.ShownTower();
        return tower && options.interactor.CanUpgrade(*tower) ? Sighting::Of(&options.upgradeButton)
                                                              : Sighting::Impossible();
    };
    const auto sell = [options] {
        return options.interactor.ShownTower() ? Sighting::Of(&options.sellButton) : Sighting::Impossible();
    };
    const auto tower = [&interactor = options.interactor] {
        return interactor.IsIntroducing() ? SightUpgradableTower(interactor) : Sighting{};
    };
    return {{FTUETarget::PlacedTower, tower}, {FTUETarget::UpgradeButton, upgrade}, {FTUETarget::SellButton, sell}};
}

}  // namespace

void BuildMatchTutorial(SceneObject& root, const HudFrame& hud, const MatchTargets& targets) {
    const int stage = FTUEController::Instance()->GetCurrentIndex();
    UiFTUE* overlay = nullptr;
    if (stage == FTUEData::kFirstMatchStage) {
        overlay = &BuildTutorialOverlay(root, hud.content, {{stage}},
                                        FirstMatchFinders(hud, targets, BuildGridBlocker(root, hud)));
    } else if (stage == FTUEData::kTowerOptionsStage) {
        overlay = &BuildTutorialOverlay(root, hud.content, {{stage}}, OptionsFinders(targets.options));
    }
    if (overlay) hud.logic.Add<CardFence>(*overlay, targets.cards);
}

}  // namespace Orvane::Valdrost
