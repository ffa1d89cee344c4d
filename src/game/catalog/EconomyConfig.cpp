#include "game/catalog/EconomyConfig.h"

namespace Orvane::Valdrost {

EconomyConfig ReadEconomyConfig(const ContentNode& root) {
    const ContentNode loot = root["loot"], experience = root["experiencePerLevel"];
    EconomyConfig economy{
        .startingCoins = root["startingCoins"].As<int>(),
        .xpPerLevelAddition = experience.ListOf<int>(),
        .loot = {loot["wispLife"].As<int>(), loot["coinLife"].As<int>(), loot["coinOffset"].As<Vec3>()},
    };
    const std::vector<int>& steps = economy.xpPerLevelAddition;
    experience.Check(!steps.empty() && steps.front() > 0 && std::ranges::min(steps) >= 0,
                     "must begin above 0 and never be negative");

    using enum CurrencyType;
    for (const CurrencyType type : {CURRENCY_COIN, CURRENCY_XP, CURRENCY_GEM}) {
        economy.currencies.push_back({root["currencies"][NameOf(type)].As<std::string>(), type});
    }
    return economy;
}

}  // namespace Orvane::Valdrost
