/*
 * Turns intentions into touches on the screen. Controls are found by name and touched at their
 * centre, tiles and towers by projecting their place in the world through the camera. The game
 * keeps running during waits and drags, so elements are looked up again afterwards, and success is
 * judged by what then shows on the screen or stands on the field.
 */
#include "playtest/Hands.h"

#include "game/battlefield/TowerPlacement.h"
#include "game/kit/Layers.h"
#include "game/screens/tutorial/TutorialHand.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/visual/Camera.h"
#include "playtest/Sight.h"

namespace Playtest {
namespace {

const ui::Rect* Find(std::string_view name) { return Service<ui::Screen>().Find(name); }

/// A pixel at which a finger meets this tower and nothing else.
std::optional<Vec2> BareSpotOf(const TowerBase& tower) {
    // The heights are tried in this order, with the foot of the tower last. The first point counts
    // where the ray meets this tower before any other and no element of the interface lies on top.
    for (const float height : {2.0f, 3.0f, 4.0f, 5.0f, 1.0f}) {
        const Vec2 point = Camera::Main()->WorldToScreenPoint(tower.Position() + kUp * height);
        const auto hit = Service<Physics>().RayCast(Camera::Main()->ScreenPointToRay(point), Physics::kUnlimited,
                                                    LayerMask::Of(Layers::kTower));
        // The ray is limited to the towers' layer and gives the nearest hit, so a tower standing
        // in front shows up here as a different one.
        const bool isInFront = hit && hit->collider->Object().Find<TowerBase>() == &tower;
        if (isInFront && Service<ui::Screen>().ElementsAt(point).empty()) return point;
    }
    return std::nullopt;
}

}  // namespace

bool Hands::CanTap(std::string_view name) {
    const ui::Rect* element = Find(name);
    return element && Service<ui::Screen>().CanTap(*element);
}

// Without patience no game time passes before the answer.
bool Hands::TryTap(std::string_view name, float patience) {
    if (!CanTap(name) && (patience <= 0 || !session.Host().RunUntil([name] { return CanTap(name); }, patience)))
        return false;
    // Looked up again, since the wait may have replaced the element. It exists, because CanTap has
    // just held.
    session.Host().Tap(Find(name)->ScreenCentre());
    return true;
}

// For controls that must be there. Where a refusal is an ordinary outcome, TryTap is used instead.
void Hands::Tap(std::string_view name) {
    if (!TryTap(name, 5)) session.Fail(fmt::format("{} cannot be tapped", name));
    Wait(kGlance);
}

bool Hands::ScrollTo(std::string_view name) {
    // The limit on drags ends the search if the list cannot bring the control into reach.
    for (int drags = 0; drags < 12 && !CanTap(name); ++drags) {
        const ui::Rect* element = Find(name);
        const auto* list = element ? element->Object().FindInParents<ui::ScrollView>() : nullptr;
        if (!list) return false;
        const ui::Box view = list->Element().ScreenBox();
        // A stroke covers at most 40 percent of the view either way, so that it starts and ends
        // inside the list. In a view 400 high, a control 500 below the centre is approached in
        // strokes of 160.
        const Vec2 way = glm::clamp(view.centre - element->ScreenCentre(), view.size * -0.4f, view.size * 0.4f);
        session.Host().Drag(view.centre, view.centre + way);
        Wait(kGlance);
    }
    return CanTap(name);
}

// Needs an active TowerPlacement, as there is during a match. Whether it worked is read from the
// field: a tower of this type must stand on the cell afterwards.
bool Hands::Build(TowerType type, Vec2i cell) {
    const std::string card = fmt::format("Card{}", NameOf(type));
    if (!CanTap(card)) return false;
    const Vec2 dragOffset = Service<World>().FindActive<TowerPlacement>()->DragOffset();
    // The tower in the hand hangs at an offset from the finger, so the finger aims that much to
    // the side for the tower to land on the cell.
    session.Host().Drag(Find(card)->ScreenCentre(), PointOf(cell) - dragOffset);
    const TowerBase* tower = Sight::TowerAt(cell);
    return tower && tower->pTowerType() == type;
}

bool Hands::OpenTower(Vec2i cell) {
    // Options that are still open would cover other towers. A touch on the king closes them.
    if (Sight::Shows("TowerOptions")) {
        const Vec2 king = PointOf(Sight::CurrentArena(session.content).map.king);
        // An element over the king would take the touch instead, so he is left alone then.
        if (Service<ui::Screen>().ElementsAt(king).empty()) session.Host().Tap(king);
    }
    const TowerBase* tower = Sight::TowerAt(cell);
    // An empty cell and a fully hidden tower give the same answer, false, without a touch.
    const auto spot = tower ? BareSpotOf(*tower) : std::nullopt;
    if (!spot) return false;
    session.Host().Tap(*spot);
    Wait(kGlance);
    return Sight::Shows("TowerOptions");
}

bool Hands::Upgrade(Vec2i cell) { return OpenTower(cell) && TryTap("UpgradeTower", kGlance); }

bool Hands::UpgradeType(TowerType type) {
    if (!TryTap("OpenUpgrades")) return false;
    Wait(kGlance);
    const bool upgraded = TryTap(fmt::format("Upgrade{}", NameOf(type)), kGlance);
    // Closes the drawer even if the upgrade failed, or it would stay open over the field.
    TryTap("CloseUpgrades", kGlance);
    return upgraded;
}

bool Hands::FollowTutorial() {
    if (!Sight::Shows("TutorialBubble")) return false;
    Wait(kGlance);
    // The hand is looked for after the pause, by which time the step may have set it up.
    const auto* hand = Service<World>().FindActive<TutorialHand>();
    if (const ui::Rect* anywhere = Find("TapAnywhere")) {
        // Its text is read before the tap: a step that has only just appeared takes none.
        Wait(kRead - kGlance);
        session.Host().Tap(anywhere->ScreenCentre());
    } else if (hand && hand->From() == hand->To()) {
        session.Host().Tap(hand->From());
    } else if (hand) {
        session.Host().Drag(hand->From(), hand->To());
    }
    Wait(kGlance);
    // True as long as a bubble was shown, even if there was nothing to touch yet, so the caller
    // knows that the tutorial is still running.
    return true;
}

Vec2 Hands::PointOf(Vec2i cell) const {
    return Camera::Main()->WorldToScreenPoint(Sight::CurrentArena(session.content).map.PositionOf(cell));
}

}  // namespace Playtest
