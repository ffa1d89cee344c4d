/*
 * Leads the player through equipping a first rune and then buying a first talent. For each thing
 * to point at, the overlay is given a function that looks at the menu as it stands and answers
 * with an element on screen, with done, or with impossible. These finders keep nothing between
 * calls: they read the live cells and popups, the rune collection and the player's record. A goal
 * test runs ahead of each finder, so the rune targets are done once a rune is equipped and the
 * talent targets once a talent is bought.
 */
#include "game/scenes/tutorial/MenuTutorial.h"

#include "game/progression/FTUEController.h"
#include "game/progression/RuneTracker.h"
#include "game/save/GameDataManager.h"
#include "game/scenes/tutorial/TutorialOverlay.h"
#include "game/screens/menu/TalentCell.h"
#include "game/screens/menu/TalentPurchasePopup.h"
#include "game/screens/menu/UiRunePopup.h"
#include "platform/ui/Screen.h"

namespace Orvane::Valdrost {
namespace {

Sighting SightControl(std::string_view name) { return Sighting::Of(Service<ui::Screen>().Find(name)); }
Sighting SightElementOf(const Component& component) { return Sighting::Of(&component.Object().Get<ui::Rect>()); }

// Runes lie in groups, so the search goes into each group and stops at the first rune whose tower
// type is not None. An empty collection gives false.
bool IsAnyRuneEquipped() {
    const auto isEquipped = [](const PlayerRune& rune) { return rune.towerType != TowerType::None; };
    return std::ranges::any_of(RuneTracker::Instance()->pPlayerRuneCollection(),
                               [&](const auto& group) { return std::ranges::any_of(group.second, isEquipped); });
}

bool IsAnyTalentBought() { return !PlayerRecord().PurchasedTalents.empty(); }

/// A rune that the player owns, or else the cheapest.
Sighting SightRune() {
    const std::vector<UiRuneItem*> cells = Service<World>().FindAllActive<UiRuneItem>();
    const auto priceToPay = [](const UiRuneItem* cell) {
        // An owned rune counts as free, so it wins over one that must be bought: owned at cost 300
        // and unowned at cost 50 compare as 0 and 50.
        return cell->Rune().isOwned ? 0 : cell->Rune().rune->runeCost;
    };
    // The test for no cells has to come first, because the minimum of an empty range is undefined.
    return cells.empty() ? Sighting::Impossible() : SightElementOf(*std::ranges::min(cells, {}, priceToPay));
}

Sighting SightRunePurchase() {
    const auto* popup = Service<World>().FindActive<UiRunePopup>();
    if (!popup || !popup->IsOpen()) return Sighting::Impossible();
    // Ownership is tested before the price, so a rune already bought completes this step even when
    // the player could not afford it now.
    if (popup->IsOwned()) return Sighting::Done();
    return popup->CanAfford() ? SightControl("RuneAction") : Sighting::Impossible();
}

Sighting SightRuneEquipping() {
    const auto* popup = Service<World>().FindActive<UiRunePopup>();
    // Points at the same control as the purchase does.
    return popup && popup->IsOpen() ? SightControl("RuneAction") : Sighting::Impossible();
}

/// A talent on offer, or the tab that leads there.
Sighting SightTalent() {
    const std::vector<TalentCell*> cells = Service<World>().FindAllActive<TalentCell>();
    // Without an active talent cell there is nothing to choose from yet, so the tab is pointed at
    // instead.
    if (cells.empty()) return SightControl("TalentsTab");
    const auto onOffer = std::ranges::find_if(cells, &TalentCell::IsOnOffer);
    // Cells without an offer give an empty sighting, which is neither done nor impossible.
    return onOffer == cells.end() ? Sighting{} : SightElementOf(**onOffer);
}

Sighting SightTalentPurchase() {
    const auto* popup = Service<World>().FindActive<TalentPurchasePopup>();
    return popup && popup->CanBuy() ? SightControl("TalentBuy") : Sighting::Impossible();
}

/// A restart may find a stage's goal reached before its end was recorded.
std::function<Sighting()> Until(bool (*isReached)(), Sighting (*sight)()) {
    // The goal is tested anew at each call, and the finder is not run once it is reached.
    return [=] { return isReached() ? Sighting::Done() : sight(); };
}

}  // namespace

void BuildMenuTutorial(SceneObject& root, const Content& content) {
    // The talents come last, so their completion alone means that no overlay is needed.
    if (FTUEController::Instance()->IsFTUEStageComplete(FTUEData::kTalentsStage)) return;
    const bool hasWon = PlayerRecord().ArenaIndex() > 0;
    BuildTutorialOverlay(root, content, {{FTUEData::kRunesStage, hasWon}, {FTUEData::kTalentsStage, hasWon}},
                         {
                             {FTUETarget::RunesTab, Until(IsAnyRuneEquipped, [] { return SightControl("RunesTab"); })},
                             {FTUETarget::Rune, Until(IsAnyRuneEquipped, SightRune)},
                             {FTUETarget::BuyRune, Until(IsAnyRuneEquipped, SightRunePurchase)},
                             {FTUETarget::EquipRune, Until(IsAnyRuneEquipped, SightRuneEquipping)},
                             {FTUETarget::Talent, Until(IsAnyTalentBought, SightTalent)},
                             {FTUETarget::BuyTalent, Until(IsAnyTalentBought, SightTalentPurchase)},
                         });
}

}  // namespace Orvane::Valdrost
