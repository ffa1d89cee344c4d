/*
 * Opens an options panel on the tower carried by an event, then sells or upgrades that tower
 * through TowerTrade. The tower is held as a handle that ShownTower tests again at each use, since
 * it can leave the field while the panel is open. After each frame the prices, title and place of
 * the panel are worked out anew, or the panel is hidden when no tower is left. The placing helpers
 * measure the panel where it stands at that moment, so MovePanelTo has to move it before it asks
 * them anything. While IsFTUEinProgress is set, a request to hide the panel is overruled.
 */
#include "game/screens/hud/TowerInteractor.h"

#include "game/battlefield/TowerTrade.h"
#include "game/catalog/ArenaMap.h"
#include "game/kit/AudioHandler.h"
#include "game/progression/Coins.h"
#include "game/progression/FTUEController.h"
#include "game/save/GameDataManager.h"
#include "game/screens/theme/PriceLabel.h"
#include "game/units/towers/TowerHealthHandler.h"
#include "platform/storage/Preferences.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {
namespace {

/// What can be seen of the element and of everything in it, on screen.
void AddShownBoxes(const ui::Rect& element, std::vector<ui::Box>& boxes) {
    // Returning here leaves out the children too, even those that are visible in themselves.
    if (!element.IsVisible() || element.Opacity() <= 0) return;
    const ui::Box box = element.ScreenBox();
    // An element without area adds no box, but its children are still looked at.
    if (box.size.x > 0 && box.size.y > 0) boxes.push_back(box);
    for (const auto& child : element.Object().Children()) {
        if (const ui::Rect* rect = child->Find<ui::Rect>()) AddShownBoxes(*rect, boxes);
    }
}

// Boxes that only share an edge do not meet, so a step that brings two edges together counts as
// clear.
bool Meet(const ui::Box& a, const ui::Box& b) {
    const ui::Box overlap = a.Overlap(b);
    return overlap.size.x > 0 && overlap.size.y > 0;
}

}  // namespace

void TowerInteractor::OnSellTowerClicked() {
    TowerBase* tower = ShownTower();
    // A sale that does not go through leaves the panel open and the tutorial where it was.
    if (!tower || !TowerTrade::Sell(*tower, settings.towerLevelData, settings.authored.TowerDestroyTimer)) return;
    AudioHandler::PlayCoinCollectAudio();
    HidePanel();
    AdvanceIntroduction();
}

void TowerInteractor::OnUpgradeTowerClicked() {
    TowerBase* tower = ShownTower();
    // Asked before the trade, because an upgrade changes both the price and the coins, and the
    // answer would then be about the next level.
    if (tower) RefuseIfUnaffordable(*tower);
    if (!tower || !TowerTrade::Upgrade(*tower, settings.towerLevelData)) return;
    AdvanceIntroduction();
    EventController::TriggerEvent(EventID::EVENT_TOWER_INVALID_PLACEMENT);
    HidePanel();
}

bool TowerInteractor::CanUpgrade(const TowerBase& tower) const {
    const std::optional<int> cost = TowerTrade::UpgradePrice(tower, settings.towerLevelData);
    // A wall is ruled out whatever the table says, and a tower without a next level has no price.
    return tower.pTowerType() != TowerType::Wall && cost && Coins::Cover(*cost);
}

void TowerInteractor::RefuseIfUnaffordable(const TowerBase& tower) const {
    const std::optional<int> cost = TowerTrade::UpgradePrice(tower, settings.towerLevelData);
    // At the top level there is no price, so nothing is said about coins.
    if (cost && !Coins::Cover(*cost) && settings.upgradeRefusal) {
        settings.upgradeRefusal->Say(settings.shortOfCoins, settings.UpgradeCostText);
    }
}

TowerBase* TowerInteractor::ShownTower() const {
    return currentTower && TowerTrade::IsOnField(*currentTower) ? currentTower.Get() : nullptr;
}

void TowerInteractor::OnEnable() {
    subscriptions.Listen(EventID::EVENT_OPEN_TOWER_INTERACTION, Bind(*this, &TowerInteractor::ShowTowerOptions));
    subscriptions.Listen(EventID::EVENT_HIDE_TOWER_OPTIONS, Bind(*this, &TowerInteractor::HidePanel));
    subscriptions.Listen(EventID::EVENT_FTUE_PROGRESS, Bind(*this, &TowerInteractor::OnFTUEEnded));
    HidePanel();
    // The introduction runs only from the set arena on, while the tutorial stands at this stage,
    // and until OnFTUEEnded has stored that it was seen.
    IsFTUEinProgress = PlayerRecord().ArenaIndex() >= settings.authored.EventTriggerLevel &&
                       FTUEController::Instance()->GetCurrentIndex() == FTUEData::kTowerOptionsStage &&
                       Service<Preferences>().GetInt(KEY_INTERACTOR_INTRODUCED) == 0;
}

void TowerInteractor::OnAfterFrame(float) {
    if (const TowerBase* tower = ShownTower()) {
        PopulateTowerOptionsPanel(*tower);
        MovePanelTo(*tower);
    } else {
        // This also empties currentTower once its tower has left the field.
        HidePanel();
    }
}

void TowerInteractor::ShowTowerOptions(EventPayload arg) {
    TowerBase* tower = arg.Find<TowerBase>();
    if (!tower) return;
    // A refusal still in the air was about another tower.
    if (currentTower.Get() != tower && settings.upgradeRefusal) settings.upgradeRefusal->Hide();
    currentTower = tower;
    ToggleOptionsPanel(true);
    // ToggleOptionsPanel empties the handle when the tower is not on the field, so this asks
    // whether the panel really opened.
    if (!currentTower) return;
    AudioHandler::PlayGenericUIButtonClickAudio();
    // Done before the panel is placed, because ShownParts measures only what is visible.
    ToggleUpgradePanel(tower->pTowerType() != TowerType::Wall);
    MovePanelTo(*tower);
    PopulateTowerOptionsPanel(*tower);
    AdvanceIntroduction();
}

void TowerInteractor::OnFTUEEnded(EventPayload arg) {
    // Only an event without a payload ends the introduction. The flag must fall before HidePanel,
    // which would otherwise leave the panel open.
    if (!arg.IsEmpty() || !std::exchange(IsFTUEinProgress, false)) return;
    HidePanel();
    Service<Preferences>().SetInt(KEY_INTERACTOR_INTRODUCED, 1);
}

void TowerInteractor::ToggleOptionsPanel(bool isActive) {
    // The introduction can keep the panel open against a call to hide it, but not without a tower
    // on the field.
    const bool shown = ShownTower() && (isActive || IsFTUEinProgress);
    if (!shown) currentTower = nullptr;
    settings.TowerOptionsPanel.SetVisible(shown);
}

void TowerInteractor::PopulateTowerOptionsPanel(const TowerBase& tower) {
    const TowerLevelData& table = settings.towerLevelData;
    const std::string& name = table.Find(tower.pTowerType())->DisplayName;
    // Levels count from zero inside and from one on screen: level 0 reads as 1.
    settings.titleText.Format(settings.authored.title, name, tower.CurrentLevel() + 1);
    ShowPrice(settings.SellCostText, CurrencyType::CURRENCY_COIN, TowerTrade::SellPrice(tower, table));
    if (const std::optional<int> cost = TowerTrade::UpgradePrice(tower, table)) {
        ShowPrice(settings.UpgradeCostText, CurrencyType::CURRENCY_COIN, *cost);
        ShowAffordable(settings.UpgradePanel, settings.UpgradeCostText, Coins::Cover(*cost));
    } else {
        settings.UpgradeCostText.SetText("MAX");
        // Passed as covered, so that a lack of coins does not mark a tower that has nothing left
        // to buy.
        ShowAffordable(settings.UpgradePanel, settings.UpgradeCostText, true);
    }
}

void TowerInteractor::MovePanelTo(const TowerBase& tower) {
    ui::Rect& panel = settings.TowerOptionsPanel;
    panel.MoveToScreenPoint(Camera::Main()->WorldToScreenPoint(tower.Position()));
    const Vec2 screen{Service<Device>().screenSize};
    const ui::Box room = settings.bounds ? settings.bounds->ScreenBox() : ui::Box{screen / 2.0f, screen};
    const auto moveBy = [&panel](Vec2 by) { panel.MoveToScreenPoint(panel.ScreenBox().centre + by); };
    moveBy(Within(room));
    // The tower stays in the gap between the upper buttons and Sell, so a step sideways still shows it. Of the
    // steps that clear one thing, the one that leaves least covered wins, and the shorter of two equal ones.
    const Vec2 start = panel.ScreenBox().centre;
    // Standing still is the first candidate. Since its step is 0, a tie cannot beat it, and the
    // panel moves only if that covers less.
    float best = Covered(tower), bestStep = 0;
    // The steps are worked out once, from the starting place, before the trials below move the
    // panel.
    for (const float step : Sidesteps(tower)) {
        panel.MoveToScreenPoint(start + Vec2{step, 0});
        moveBy({Within(room).x, 0});
        // The bounds may cut a step short, so the distance really moved is compared: a step of 120
        // held back to 80 counts as 80.
        const float covered = Covered(tower), taken = panel.ScreenBox().centre.x - start.x;
        if (covered < best || (covered == best && std::abs(taken) < std::abs(bestStep))) {
            best = covered;
            bestStep = taken;
        }
    }
    // The trials leave the panel at the last place tried, so it is put at the best one here.
    panel.MoveToScreenPoint(start + Vec2{bestStep, 0});
}

std::vector<ui::Box> TowerInteractor::ShownParts() const {
    std::vector<ui::Box> parts;
    for (const ui::Rect* part : settings.parts) AddShownBoxes(*part, parts);
    return parts;
}

std::vector<ui::Box> TowerInteractor::KeptClear(const TowerBase& tower) const {
    std::vector<ui::Box> clear;
    for (const ui::Rect* control : settings.keepClearOf) AddShownBoxes(*control, clear);
    const TowerHealthHandler* king = TowerHealthHandler::KingTowerInstance();
    // The king is left out when the panel is open on him, as it could not stay clear of its own
    // tower.
    if (king && &king->Tower() != &tower) {
        const Camera& camera = *Camera::Main();
        const Vec3 middle = king->Tower().Position();
        const Vec2 centre = camera.WorldToScreenPoint(middle);
        const Vec2 side{camera.WorldToScreenPoint(middle + kRight * ArenaMap::kTileSize / 2.0f)};
        // Half a tile in pixels, as the camera shows it. A reach of 20 gives a box 40 wide and 60
        // high, from 20 below the middle to 40 above it.
        const float reach = glm::distance(centre, side);
        // His keep stands a tile wide and rises above its tile.
        clear.push_back({centre + Vec2{0, reach / 2}, Vec2{2 * reach, 3 * reach}});
    }
    return clear;
}

Vec2 TowerInteractor::Within(const ui::Box& room) const {
    const std::vector<ui::Box> parts = ShownParts();
    // With nothing shown there is nothing to move, and front() needs at least one box.
    if (parts.empty()) return Vec2{0};
    Vec2 low = parts.front().Min(), high = parts.front().Max();
    for (const ui::Box& part : parts) low = glm::min(low, part.Min()), high = glm::max(high, part.Max());
    // Too big for the room, it keeps its top in it, where the tower's name is.
    const Vec2 up = glm::max(room.Min() - low, Vec2{0}), down = glm::min(room.Max() - high, Vec2{0});
    // Sideways, at most one of the two is nonzero when the parts fit. Vertically the move down
    // wins: parts from -10 to 120 in a room from 0 to 100 move by -20, which puts their top at
    // 100.
    return {up.x + down.x, down.y != 0 ? down.y : up.y};
}

std::vector<float> TowerInteractor::Sidesteps(const TowerBase& tower) const {
    std::vector<float> steps;
    for (const ui::Box& part : ShownParts()) {
        for (const ui::Box& control : KeptClear(tower)) {
            if (!Meet(part, control)) continue;
            // One step to the right and one to the left. For a part from 100 to 200 and a control
            // from 180 to 260 they are 160 and -20. Either may run into another control, which
            // Covered then counts.
            steps.push_back(control.Max().x - part.Min().x);
            steps.push_back(control.Min().x - part.Max().x);
        }
    }
    return steps;
}

float TowerInteractor::Covered(const TowerBase& tower) const {
    float covered = 0;
    for (const ui::Box& part : ShownParts()) {
        for (const ui::Box& control : KeptClear(tower)) {
            const ui::Box overlap = part.Overlap(control);
            // A score for comparing places rather than a true area: where a part and its child
            // both lie over a control, the overlap counts twice.
            covered += overlap.size.x * overlap.size.y;
        }
    }
    return covered;
}

void TowerInteractor::AdvanceIntroduction() const {
    if (IsFTUEinProgress) FTUEController::Instance()->ProgressFTUEPhase(FTUEData::kTowerOptionsStage);
}

}  // namespace Orvane::Valdrost
