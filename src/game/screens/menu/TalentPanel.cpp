/*
 * Connects the talent cells to the purchase popup and, at the start, scrolls the tree to the first
 * cell that is on offer.
 */
#include "game/screens/menu/TalentPanel.h"

#include "game/progression/CurrencyManager.h"
#include "game/save/GameDataManager.h"

namespace Orvane::Valdrost {

void TalentPanel::OnStart() {
    const std::vector<TalentCell*>& cells = settings.talentCellsReference;
    for (TalentCell* cell : cells) cell->OnClickCallback.Add(Bind(*this, &TalentPanel::OnCellClick));

    const auto next = std::ranges::find_if(cells, &TalentCell::IsOnOffer);
    if (next != cells.end()) settings.tree.Reveal((*next)->Object().Get<ui::Rect>());
}

void TalentPanel::OnCellClick(const TalentInfoSO& data) {
    // Coins and ownership are looked up at each click, so the popup opens on the state of that
    // moment.
    const bool canBuy = CurrencyManager::Instance()->CheckHasCoinForSink(data.Cost, data.SinkCoinType);
    settings.buyPopupLaunch.OpenPopupWithData(data, canBuy, data.IsBought(PlayerRecord().PurchasedTalents));
}

}  // namespace Orvane::Valdrost
