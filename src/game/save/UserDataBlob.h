#pragma once

#include "game/kit/EnemyType.h"
#include "game/kit/TowerType.h"
#include "platform/core/Math.h"
#include "platform/storage/StoredJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orva::SaveSystem {

/// One tower of the checkpoint. Nothing here is checked on reading.
struct TowerTileData {
    Vec2i TileID{0};
    ::TowerType TowerType = ::TowerType::None;
    int TowerLevelIndex = 0;

    bool operator==(const TowerTileData&) const = default;
};

/// Where a restart takes the match up again.
struct WaveData {
    /// The last completed wave.
    int LastWaveIndex = -1;
    std::vector<TowerTileData> PlacedTower;
    int CurrentPlayerCurrency = 0;
    float KingTowerHealth = 0;

    /// No checkpoint.
    static WaveData GetDefault() { return {}; }
    bool HasCheckpoint() const { return LastWaveIndex >= 0; }

    bool operator==(const WaveData&) const = default;
};

/// The player's lasting progress. The members' names and order are those of the save file's keys.
/// Values are kept as they were stored, so whoever reads one must expect anything.
struct UserDataBlob {
    static constexpr std::uint32_t BUILD_BLOB_VERSION = 0;

    /// A new player's record, stamped with the present time.
    UserDataBlob();

    std::uint32_t BlobVersion = 0;
    std::uint32_t LastPlayerGameVersion = 0;
    std::string UserName = "Anon";
    std::string UserID = "Temp";
    /// Matches won so far. Read it through `ArenaIndex` and `ArenaNumber`.
    int CurrentMap = 0;
    /// Gems. Stored wider than the game counts them; a stored count beyond 32 bits makes the file unreadable.
    std::int64_t PrimaryCurrency = 0;
    std::int64_t SecondaryCurrency = 0;
    int TertiaryCurrency = 0;
    int LastLaunchEpochTime;
    int LastCloseEpochTime;
    std::vector<int> PurchasedTalents;
    std::vector<TowerType> UnlockedTowers;
    std::vector<Orvane::Valdrost::EnemyType> UnlockedEnemies;
    WaveData LastWaveData;

    /// From 0, whatever is stored. It grows past the last arena; the list of levels wraps round.
    int ArenaIndex() const { return std::max(CurrentMap, 0); }
    /// From 1, as the player sees it.
    int ArenaNumber() const;

    bool operator==(const UserDataBlob&) const = default;
};

StoredJson::Value ToJson(const UserDataBlob& record);
/// Keys that are absent or null leave the record's values; unknown keys are ignored.
void FromJson(const StoredJson::Value& json, UserDataBlob& record);

}  // namespace Orva::SaveSystem
