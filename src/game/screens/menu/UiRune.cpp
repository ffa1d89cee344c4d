/*
 * Runs the rune screen between enable and disable. Enabling fills the tower tabs, selects the
 * first, shows the common runes and attaches the handlers; disabling detaches them. A tapped rune
 * is kept as a copy while the popup is open, and the popup's button comes back through
 * HandleEquipRune, which changes RuneTracker and then redraws the slots and the collection from
 * it. selectedTower and selectedRarity decide what those redraws show.
 */
#include "game/screens/menu/UiRune.h"

#include "game/kit/AudioHandler.h"
#include "game/progression/FTUEController.h"
#include "game/progression/RuneTracker.h"

namespace Orvane::Valdrost {

namespace {

/// An unlock level from here up marks a tower that is never offered.
constexpr int kNeverUnlocked = 999;

}  // namespace

// The entries point into `towers`, which must outlive the result. Unlock levels 0 to 998 pass, the
// King does not, and equal levels keep their catalogue order. Levels 3, 999, 0 and -1 come out as
// 0, 3.
std::vector<const TowerStatCollection*> UiRune::RuneTowers(const TowerLevelData& towers) {
    std::vector<const TowerStatCollection*> entries;
    for (const TowerStatCollection& entry : towers.towerStatCollections) {
        const bool isOffered = entry.unlockLevel >= 0 && entry.unlockLevel < kNeverUnlocked;
        if (isOffered && entry.towerType != TowerType::King) entries.push_back(&entry);
    }
    std::ranges::stable_sort(entries, {}, &TowerStatCollection::unlockLevel);
    return entries;
}

void UiRune::OnEnable() {
    const std::vector<const TowerStatCollection*> towers = RuneTowers(settings.towerLevelData);
    const std::vector<UiRuneTowerItem*>& tabs = settings.runeTowerItemArr;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->Object().SetActive(i < towers.size());
        if (i >= towers.size()) continue;
        tabs[i]->RegisterOnSelected(Bind(*this, &UiRune::HandleTowerSelected));
        tabs[i]->InitTowerItem(*towers[i]);
    }
    if (!tabs.empty()) {
        // SelectTower is called directly, since HandleTowerSelected would play a click and would
        // skip the redraw if the tower were the one selected last time.
        SelectTower(*tabs.front());
        settings.towerRow.Reveal(tabs.front()->Object().Get<ui::Rect>());
    }
    InitRuneCollection(Rarity::Common);
    for (UiRuneItem* cell : settings.runeItemsArr) cell->onSelectRune.Add(Bind(*this, &UiRune::HandleRuneSelected));
    for (UiRuneSlot* slot : settings.uiRuneSlotArr) {
        slot->RegisterRunUnEquip(Bind(*this, &UiRune::HandleRuneUnEquipped));
    }
    FTUEController::Instance()->ProgressFTUEPhase(FTUEData::kRunesStage);
    subscriptions.Listen(EventID::EVENT_RUNE_PURCHASED, Bind(*this, &UiRune::HandleRunePurchased));
}

// OnEnable adds these handlers at each opening, so they have to come off here.
void UiRune::OnDisable() {
    for (UiRuneTowerItem* tab : settings.runeTowerItemArr) {
        tab->UnRegisterOnSelected(Bind(*this, &UiRune::HandleTowerSelected));
    }
    for (UiRuneItem* cell : settings.runeItemsArr) cell->onSelectRune.Remove(Bind(*this, &UiRune::HandleRuneSelected));
    for (UiRuneSlot* slot : settings.uiRuneSlotArr) {
        slot->UnRegisterRunUnEquip(Bind(*this, &UiRune::HandleRuneUnEquipped));
    }
    subscriptions.Clear();
}

void UiRune::OnClickRarity(Rarity rarity) {
    if (rarity == selectedRarity) return;
    AudioHandler::PlayGenericUIButtonClickAudio();
    InitRuneCollection(rarity);
}

void UiRune::HandleTowerSelected(UiRuneTowerItem& tab) {
    if (tab.pTowerType() == selectedTower) return;
    AudioHandler::PlayGenericUIButtonClickAudio();
    SelectTower(tab);
}

void UiRune::HandleRuneSelected(const PlayerRune& rune) {
    selectedRune = rune;
    // CanEquip gives the index of a free slot, or a negative number when there is none.
    const bool hasFreeSlot = RuneTracker::Instance()->CanEquip(selectedTower) >= 0;
    settings.runePopup.ShowRunePopup(rune, Bind(*this, &UiRune::HandleEquipRune), hasFreeSlot);
}

void UiRune::HandleEquipRune() {
    RuneTracker& runes = *RuneTracker::Instance();
    if (selectedRune.towerType != TowerType::None) {
        // The button of a worn rune reads "UnEquip", whichever tower wears it.
        runes.UnEquipRune(selectedRune);
    } else if (const int slot = runes.CanEquip(selectedTower); slot >= 0) {
        runes.EquipSlotToTower(selectedTower, selectedRune, slot);
    } else {
        // The popup stays open here, so the cannotEquip message that it has just shown is not cut
        // off.
        return;
    }
    settings.runePopup.HideRunePopup();
    UpdateRuneSlots();
    RefreshRuneCollection();
}

void UiRune::HandleRuneUnEquipped() {
    UpdateRuneSlots();
    RefreshRuneCollection();
}

void UiRune::SelectTower(const UiRuneTowerItem& tab) {
    HighlightSelected(tab);
    // The two updates below read selectedTower, so it is set before them.
    selectedTower = tab.pTowerType();
    UpdateSelectedTowerUi();
    UpdateRuneSlots();
}

void UiRune::HighlightSelected(const UiRuneTowerItem& tab) {
    for (UiRuneTowerItem* other : settings.runeTowerItemArr) other->Highlight(other == &tab);
}

void UiRune::UpdateSelectedTowerUi() {
    settings.selectedTowerText.SetText(settings.towerLevelData.GetNameByType(selectedTower));
    settings.selectedTowerIcon.sprite = settings.towerLevelData.GetIconByType(selectedTower);
}

void UiRune::UpdateRuneSlots() {
    const std::vector<UiRuneSlot*>& slots = settings.uiRuneSlotArr;
    // An occupied slot ignores EquipRune, so without this it would go on showing the previous
    // tower's rune.
    ClearRuneSlots();
    const std::vector<PlayerRune> worn = RuneTracker::Instance()->GetRuneDataArr(selectedTower);
    for (const PlayerRune& rune : worn) {
        // A rune whose index has no slot is not drawn, yet its numbers still count in runeStats,
        // which gets the whole list. With 3 slots, index 3 is such a rune.
        if (rune.rune && rune.slotIndex >= 0 && rune.slotIndex < std::ssize(slots))
            slots[rune.slotIndex]->EquipRune(rune);
    }
    settings.runeStats.Init(settings.towerLevelData.GetTowerStat(selectedTower, 0), worn);
}

void UiRune::ClearRuneSlots() const {
    for (UiRuneSlot* slot : settings.uiRuneSlotArr) slot->UnEquipRune();
}

void UiRune::InitRuneCollection(Rarity rarity) {
    selectedRarity = rarity;
    UpdateRarityButtons(rarity);
    const std::span<const PlayerRune> runes = RuneTracker::Instance()->RunesOf(rarity);
    for (std::size_t i = 0; i < settings.runeItemsArr.size(); ++i) {
        UiRuneItem& cell = *settings.runeItemsArr[i];
        // With 8 cells and 5 runes, cells 0 to 4 are filled and 5 to 7 are hidden. Runes beyond
        // the last cell are not shown.
        cell.Object().SetActive(i < runes.size());
        if (i < runes.size()) cell.Init(runes[i], false);
    }
}

void UiRune::UpdateRarityButtons(Rarity rarity) {
    for (const auto& [shown, mark] : settings.rarityMarks) mark->SetVisible(shown == rarity);
}

}  // namespace Orvane::Valdrost
