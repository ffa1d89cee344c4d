/*
 * Forms model names from enum names in lower case, adding a level that counts from 1 for towers.
 */
#include "game/catalog/ModelNames.h"

#include <fmt/core.h>

#include <cctype>

namespace Orvane::Valdrost {

namespace {

std::string LowerCase(std::string_view name) {
    std::string lower;
    // The letters are taken as unsigned because std::tolower is undefined for most negative
    // values, which a plain char can hold.
    for (const unsigned char letter : name) lower += char(std::tolower(letter));
    return lower;
}

}  // namespace

std::string ModelName(TowerType type, int levelIndex) {
    return fmt::format("{}_{}", LowerCase(NameOf(type)), levelIndex + 1);
}

std::string ModelName(EnemyType type) { return "enemy_" + LowerCase(NameOf(type)); }

}  // namespace Orvane::Valdrost
