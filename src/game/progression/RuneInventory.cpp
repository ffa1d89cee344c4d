/*
 * Converts the rune inventory to JSON text and back. The text is an object with one array of
 * entries for each rarity name, and each entry nests its rune, which nests its stat. Reading first
 * builds the whole inventory and then checks it as one, because ids and slots must be unique
 * across groups; a failed check throws, so the caller never receives a partial result.
 */
#include "game/progression/RuneInventory.h"

#include "platform/storage/StoredJson.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Orvane::Valdrost {
namespace {

using StoredJson::ReadMember;
using StoredJson::Value;

/// Every member of a stat under its stored name, in stored order.
template <class Stat, class Visit>
void VisitStat(Stat& stat, Visit visit) {
    // Writing and reading both go through this list, so a member added here is stored and read
    // back alike. A changed name would no longer match inventories already stored.
    visit("radius", stat.radius);
    visit("fireInterval", stat.fireInterval);
    visit("projectileSpeed", stat.projectileSpeed);
    visit("damage", stat.damage);
    visit("shieldDamage", stat.shieldDamage);
    visit("critDamageModifierPercent", stat.critDamageModifierPercent);
    visit("critDamageProbability", stat.critDamageProbability);
    visit("count", stat.count);
    visit("MaxHealth", stat.MaxHealth);
    visit("buffValue", stat.buffValue);
    visit("buffDuration", stat.buffDuration);
    visit("TowerCost", stat.TowerCost);
    visit("SellCost", stat.SellCost);
    visit("UpgradeCost", stat.UpgradeCost);
}

Value Number(int number) { return number; }
Value Number(float number) { return StoredJson::Float(number); }

Value ToJson(const RuneData& rune) {
    Value stat;
    // The generic lambda keeps each field's own type, which picks the int or the float overload of
    // Number.
    VisitStat(rune.towerStat, [&](const char* key, auto field) { stat[key] = Number(field); });
    return {{"runeType", rune.runeType},
            {"rarity", rune.rarity},
            {"runeCost", rune.runeCost},
            {"descriptionText", rune.descriptionText},
            {"displayName", rune.displayName},
            {"runeName", rune.runeName},
            {"towerStat", stat}};
}

RuneData ReadRuneData(const Value& json) {
    RuneData rune;
    ReadMember(json, "runeType", rune.runeType);
    ReadMember(json, "rarity", rune.rarity);
    ReadMember(json, "runeCost", rune.runeCost);
    ReadMember(json, "descriptionText", rune.descriptionText);
    ReadMember(json, "displayName", rune.displayName);
    ReadMember(json, "runeName", rune.runeName);
    if (const Value* stat = StoredJson::Find(json, "towerStat")) {
        VisitStat(rune.towerStat, [&](const char* key, auto& field) { ReadMember(*stat, key, field); });
    }
    return rune;
}

PlayerRune ReadPlayerRune(const Value& json) {
    PlayerRune entry;
    // Without a "rune" member the optional stays empty, and Check then refuses the entry.
    if (const Value* rune = StoredJson::Find(json, "rune")) entry.rune = ReadRuneData(*rune);
    ReadMember(json, "towerType", entry.towerType);
    ReadMember(json, "isOwned", entry.isOwned);
    ReadMember(json, "runeId", entry.runeId);
    ReadMember(json, "slotIndex", entry.slotIndex);
    return entry;
}

// RuneTracker catches this error while loading, sets the stored text aside under another key and
// generates a fresh inventory.
void Expect(bool condition, const char* otherwise) {
    if (!condition) throw StorageError(otherwise);
}

void Check(const RuneInventory& inventory, int maxRunes) {
    // Far beyond any real rune, and small enough that a tower's numbers stay finite.
    constexpr float kLargestBonus = 1000;
    std::set<int> ids;
    std::set<std::pair<TowerType, int>> takenSlots;
    for (const auto& [rarity, group] : inventory) {
        for (const PlayerRune& entry : group) {
            // Tests that there is a rune before anything else, as the checks below dereference it.
            Expect(entry.rune && entry.rune->rarity == rarity, "a rune is not of its group's rarity");
            Expect(IsKnown(entry.rune->runeType) && IsKnown(entry.towerType), "a type is unknown");
            Expect(entry.rune->runeCost >= 0, "a price is negative");
            // A NaN fails both comparisons and is refused too.
            Expect(entry.rune->GetStatValue() >= 0 && entry.rune->GetStatValue() <= kLargestBonus,
                   "a bonus is out of range");
            Expect(ids.insert(entry.runeId).second, "two runes share an id");
            if (entry.towerType == TowerType::None) {
                Expect(entry.slotIndex == -1, "a rune has a slot but no tower");
            } else {
                Expect(entry.isOwned, "a rune is equipped but not owned");
                Expect(entry.slotIndex >= 0 && entry.slotIndex < maxRunes, "a slot does not exist");
                // Slots are counted per tower type: two types may each have a rune in slot 0, but
                // one type may not have two there. With `maxRunes` at 3, the valid slots are 0 to
                // 2.
                Expect(takenSlots.emplace(entry.towerType, entry.slotIndex).second, "two runes share a slot");
            }
        }
    }
    // An empty object, or one whose groups are all empty, passes the loop untested and is caught
    // here.
    Expect(!ids.empty(), "there are no runes");
}

}  // namespace

std::string WriteRuneInventory(const RuneInventory& inventory) {
    Value json = Value::object();
    for (const auto& [rarity, group] : inventory) {
        Value& runes = json[std::string{NameOf(rarity)}] = Value::array();
        for (const PlayerRune& entry : group) {
            // Each entry must hold a rune, since it is dereferenced untested; generated and
            // checked inventories meet this.
            runes.push_back({{"rune", ToJson(*entry.rune)},
                             {"towerType", entry.towerType},
                             {"isOwned", entry.isOwned},
                             {"runeId", entry.runeId},
                             {"slotIndex", entry.slotIndex}});
        }
    }
    return json.dump();
}

RuneInventory ReadRuneInventory(std::string_view text, int maxRunes) {
    const Value json = StoredJson::Parse(text);
    Expect(json.is_object(), "not a JSON object");
    RuneInventory inventory;
    for (const auto& [name, runes] : json.items()) {
        const auto rarity = EnumFromName<Rarity>(name);
        Expect(rarity.has_value(), "a rarity is unknown");
        auto& group = inventory.emplace_back(*rarity, std::vector<PlayerRune>{}).second;
        for (const Value& rune : StoredJson::Items(runes)) group.push_back(ReadPlayerRune(rune));
    }
    Check(inventory, maxRunes);
    return inventory;
}

}  // namespace Orvane::Valdrost
