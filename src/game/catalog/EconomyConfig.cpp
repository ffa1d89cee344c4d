/*
 * Turns the economy file into starting coins, experience steps, loot timings and the names under
 * which three currencies are kept.
 */
#include "game/catalog/EconomyConfig.h"

#include "game/catalog/CheckedValues.h"

namespace Orvane::Valdrost {

EconomyConfig ReadEconomyConfig(const ContentNode& root) {
    const ContentNode loot = root["loot"], experience = root["experiencePerLevel"];
    EconomyConfig economy{
        .startingCoins = ReadBetween(root["startingCoins"], 0, kMostCoins),
        .xpPerLevelAddition = experience.List([](const ContentNode& step) { return ReadBetween(step, 0, 1'000'000); }),
        .loot = {ReadBetween(loot["wispLife"], 1, 60), ReadBetween(loot["coinLife"], 1, 60),
                 loot["coinOffset"].As<Vec3>()},
    };
    const std::vector<int>& steps = economy.xpPerLevelAddition;
    // Only the first step must be above 0, as later ones may be 0: 100, 0, 50 passes, while 0, 50
    // and an empty list fail.
    experience.Check(!steps.empty() && steps.front() > 0, "must begin above 0");

    using enum CurrencyType;
    for (const CurrencyType type : {CURRENCY_COIN, CURRENCY_XP, CURRENCY_GEM}) {
        // The enum's own name is the key in the file, so renaming a value there means renaming it
        // in the content too.
        economy.currencies.push_back({root["currencies"][NameOf(type)].As<std::string>(), type});
    }
    return economy;
}

}  // namespace Orvane::Valdrost
