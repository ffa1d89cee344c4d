/*
 * Converts the player's record to JSON and back, with the checkpoint and its towers nested inside.
 * Writing puts out every key, while reading lays whatever it finds over a record that already
 * holds its defaults. Lists are capped on reading, so that a record once loaded can be written and
 * loaded again.
 */
#include "game/save/UserDataBlob.h"

#include "game/kit/Saturate.h"
#include "platform/core/Device.h"
#include "platform/core/Services.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Orva::SaveSystem {
namespace {

using StoredJson::ReadMember;
using StoredJson::Value;

Value ToJson(const TowerTileData& tower) {
    // The magnitude is worked out from x and y and is not read back: tile (3, 4) is stored with 5.
    const Value tile = {{"x", tower.TileID.x},
                        {"y", tower.TileID.y},
                        {"magnitude", StoredJson::Float(glm::length(Vec2{tower.TileID}))}};
    // Counting the tower object and the TileID object themselves, this makes the seven values on
    // which the list limits below are reckoned.
    return {{"TileID", tile}, {"TowerType", tower.TowerType}, {"TowerLevelIndex", tower.TowerLevelIndex}};
}

Value ToJson(const WaveData& checkpoint) {
    Value towers = Value::array();
    for (const TowerTileData& tower : checkpoint.PlacedTower) towers.push_back(ToJson(tower));
    return {{"LastWaveIndex", checkpoint.LastWaveIndex},
            {"PlacedTower", towers},
            {"CurrentPlayerCurrency", checkpoint.CurrentPlayerCurrency},
            {"KingTowerHealth", StoredJson::Float(checkpoint.KingTowerHealth)}};
}

void Read(const Value& json, TowerTileData& tower) {
    if (const Value* tile = StoredJson::Find(json, "TileID")) {
        ReadMember(*tile, "x", tower.TileID.x);
        ReadMember(*tile, "y", tower.TileID.y);
    }
    ReadMember(json, "TowerType", tower.TowerType);
    ReadMember(json, "TowerLevelIndex", tower.TowerLevelIndex);
}

/// Far more than the game writes: a few dozen talents or kinds, and a checkpoint's towers fit its arena. Taking no
/// more keeps what is written back within what the reader takes, though a tower given as `{}` is written with all
/// seven of its values: three lists of the most items and the most towers come to 37,000 values of its 50,000.
constexpr std::size_t kMostInAList = 10000, kMostTowers = 1000;

// Appends to whatever the list already holds, and that counts towards the limit. Both
// using-declarations are needed: one alone would hide the other's overloads, and the call has to
// serve plain numbers as well as towers.
template <class T>
void ReadList(const Value& json, std::string_view key, std::vector<T>& list, std::size_t most = kMostInAList) {
    using SaveSystem::Read;
    using StoredJson::Read;
    if (const Value* items = StoredJson::Find(json, key)) {
        for (const Value& item : StoredJson::Items(*items)) {
            // Items past the limit are dropped without an error: of 10,001 talents the first
            // 10,000 are kept.
            if (list.size() == most) break;
            // The new element is made with its defaults first, so a tower given as an empty object
            // stays at tile (0, 0) with type None.
            Read(item, list.emplace_back());
        }
    }
}

}  // namespace

// The second stamp copies the first, which works because LastLaunchEpochTime is declared ahead of
// LastCloseEpochTime; members are initialised in the order of declaration.
UserDataBlob::UserDataBlob()
    : LastLaunchEpochTime(Orvane::Saturate(Service<Device>().utcNow())), LastCloseEpochTime(LastLaunchEpochTime) {}

// A plain + 1 would overflow if the largest int were stored in CurrentMap.
int UserDataBlob::ArenaNumber() const { return Orvane::SaturatingAdd(ArenaIndex(), 1); }

// A key spelled differently here and in FromJson would be ignored on loading, and its value would
// fall back to the default.
Value ToJson(const UserDataBlob& record) {
    return {{"BlobVersion", record.BlobVersion},
            {"LastPlayerGameVersion", record.LastPlayerGameVersion},
            {"UserName", record.UserName},
            {"UserID", record.UserID},
            {"CurrentMap", record.CurrentMap},
            {"PrimaryCurrency", record.PrimaryCurrency},
            {"SecondaryCurrency", record.SecondaryCurrency},
            {"TertiaryCurrency", record.TertiaryCurrency},
            {"LastLaunchEpochTime", record.LastLaunchEpochTime},
            {"LastCloseEpochTime", record.LastCloseEpochTime},
            {"PurchasedTalents", record.PurchasedTalents},
            {"UnlockedTowers", record.UnlockedTowers},
            {"UnlockedEnemies", record.UnlockedEnemies},
            {"LastWaveData", ToJson(record.LastWaveData)}};
}

// Fills the record in place, so an exception part way leaves it half read. UserDataManager's
// Refresh reads into a fresh record and does not pass it on in that case.
void FromJson(const Value& json, UserDataBlob& record) {
    ReadMember(json, "BlobVersion", record.BlobVersion);
    ReadMember(json, "LastPlayerGameVersion", record.LastPlayerGameVersion);
    ReadMember(json, "UserName", record.UserName);
    ReadMember(json, "UserID", record.UserID);
    ReadMember(json, "CurrentMap", record.CurrentMap);
    // The game counts gems in 32 bits, so a larger count cannot be one that it wrote: damage, not a count to wrap.
    if (const Value* gems = StoredJson::Find(json, "PrimaryCurrency")) {
        record.PrimaryCurrency = StoredJson::AsInteger(*gems, std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
    }
    ReadMember(json, "SecondaryCurrency", record.SecondaryCurrency);
    ReadMember(json, "TertiaryCurrency", record.TertiaryCurrency);
    ReadMember(json, "LastLaunchEpochTime", record.LastLaunchEpochTime);
    ReadMember(json, "LastCloseEpochTime", record.LastCloseEpochTime);
    ReadList(json, "PurchasedTalents", record.PurchasedTalents);
    ReadList(json, "UnlockedTowers", record.UnlockedTowers);
    ReadList(json, "UnlockedEnemies", record.UnlockedEnemies);
    // Without this key LastWaveIndex stays at -1, and HasCheckpoint answers false.
    if (const Value* checkpoint = StoredJson::Find(json, "LastWaveData")) {
        ReadMember(*checkpoint, "LastWaveIndex", record.LastWaveData.LastWaveIndex);
        ReadList(*checkpoint, "PlacedTower", record.LastWaveData.PlacedTower, kMostTowers);
        ReadMember(*checkpoint, "CurrentPlayerCurrency", record.LastWaveData.CurrentPlayerCurrency);
        ReadMember(*checkpoint, "KingTowerHealth", record.LastWaveData.KingTowerHealth);
    }
}

}  // namespace Orva::SaveSystem
