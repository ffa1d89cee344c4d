/*
 * Turns an enemy's loot table into currency. Gems are credited at once, while coins and experience
 * are handed to visual effects as callbacks that do the crediting. A type missing from the table
 * counts as 0.
 */
#include "game/units/enemies/EnemyLoot.h"

#include "game/kit/AudioHandler.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/FXManager.h"

namespace Orvane::Valdrost::Enemy {

namespace {

void Credit(CurrencyType currency, int amount) {
    // Without a currency manager the amount is dropped silently.
    if (auto* currencies = CurrencyManager::Instance()) currencies->UpdateCurrencyCount(currency, amount);
}

}  // namespace

int GetDropCount(const EnemyCharacterStats& stats, LootType lootType) {
    const auto found = std::ranges::find(stats.LootTable, lootType, &Loot::Type);
    return found == stats.LootTable.end() ? 0 : found->DropCount;
}

void CreditGems(const EnemyCharacterStats& stats) {
    Credit(CurrencyType::CURRENCY_GEM, GetDropCount(stats, LootType::GEMS));
}

void DropLoot(const EnemyCharacterStats& stats, Vec3 position) {
    FXManager* effects = FXManager::Instance();
    // The credit hangs on the effects, so without their manager neither coins nor experience are
    // paid.
    if (!effects) return;

    const int coins = GetDropCount(stats, LootType::COIN);
    // Captures the count, not the stats, so the callback does not depend on the stats still being
    // there.
    const auto collectCoins = [coins] {
        AudioHandler::PlayCoinCollectAudio();
        Credit(CurrencyType::CURRENCY_COIN, coins);
    };
    if (stats.CanDropBag) {
        effects->SpawnCoinBagFX(position, coins, collectCoins);
    } else {
        effects->SpawnCoinFX(position, coins, collectCoins);
    }

    if (stats.CanDropXP) {
        effects->SpawnWispFX(position,
                             [xp = GetDropCount(stats, LootType::XP)] { Credit(CurrencyType::CURRENCY_XP, xp); });
    }
}

}  // namespace Orvane::Valdrost::Enemy
