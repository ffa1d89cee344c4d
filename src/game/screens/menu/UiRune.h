#pragma once

#include "game/kit/EventController.h"
#include "game/screens/menu/UiRuneSlot.h"
#include "game/screens/menu/UiRuneStats.h"
#include "game/screens/menu/UiRuneTowerItem.h"
#include "platform/ui/ScrollView.h"

namespace Orvane::Valdrost {

/// The rune screen: a tower to choose, its slots and numbers, and the collection, one rarity at a time.
/// It opens on the first tower and the common runes whenever it is enabled.
class UiRune final : public Component {
public:
    struct Settings {
        const TowerLevelData& towerLevelData;
        std::vector<UiRuneTowerItem*> runeTowerItemArr;
        ui::ScrollView& towerRow;
        ui::Image& selectedTowerIcon;
        ui::Label& selectedTowerText;
        UiRuneStats runeStats;
        std::vector<UiRuneSlot*> uiRuneSlotArr;
        /// What each rarity's tab shows while it is the chosen one.
        std::map<Rarity, ui::Rect*> rarityMarks;
        std::vector<UiRuneItem*> runeItemsArr;
        UiRunePopup& runePopup;
    };

    explicit UiRune(Settings inSettings) : settings(std::move(inSettings)) {}

    /// The towers that can wear runes, in the order in which they are unlocked.
    static std::vector<const TowerStatCollection*> RuneTowers(const TowerLevelData& towers);

    void OnClickCommon() { OnClickRarity(Rarity::Common); }
    void OnClickRare() { OnClickRarity(Rarity::Rare); }
    void OnClickEpic() { OnClickRarity(Rarity::Epic); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnClickRarity(Rarity rarity);
    void HandleTowerSelected(UiRuneTowerItem& tab);
    void HandleRuneSelected(const PlayerRune& rune);
    void HandleEquipRune();
    void HandleRuneUnEquipped();
    void HandleRunePurchased() { RefreshRuneCollection(); }

    void SelectTower(const UiRuneTowerItem& tab);
    void HighlightSelected(const UiRuneTowerItem& tab);
    void UpdateSelectedTowerUi();
    /// Brings the slots and the preview in line with the inventory.
    void UpdateRuneSlots();
    void ClearRuneSlots() const;
    void InitRuneCollection(Rarity rarity);
    void RefreshRuneCollection() { InitRuneCollection(selectedRarity); }
    void UpdateRarityButtons(Rarity rarity);

    Settings settings;
    Subscriptions subscriptions;
    TowerType selectedTower = TowerType::None;
    Rarity selectedRarity = Rarity::None;
    PlayerRune selectedRune;
};

}  // namespace Orvane::Valdrost
