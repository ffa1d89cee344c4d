/*
 * Runs one whole playthrough on given stored bytes: it fills the stores, launches, tours the menu,
 * plays a wave, lets the monkey loose and launches once more to check what was stored. The draws
 * come from one generator seeded with a hash of the bytes, so the order of the steps is part of
 * what makes a run repeatable. The samples double as the background for the store under test.
 */
#include "playtest/PlayOn.h"

#include "game/progression/RuneTracker.h"
#include "game/save/GameDataManager.h"
#include "playtest/Fault.h"
#include "playtest/Monkey.h"
#include "playtest/Sight.h"
#include "playtest/Watchdog.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

constexpr float kFrameTime = 1.0f / 15, kLongestWave = 60;

// The pieces join into one JSON text, so the comma between two fields must stand on one side of
// each seam.
constexpr std::string_view kSampleSave =
    R"({"BlobVersion":0,"LastPlayerGameVersion":0,"UserName":"Anon","UserID":"Temp","CurrentMap":3,)"
    R"("PrimaryCurrency":500,"SecondaryCurrency":0,"TertiaryCurrency":0,"LastLaunchEpochTime":1767225600,)"
    R"("LastCloseEpochTime":1767225600,"PurchasedTalents":[0,1,2],"UnlockedTowers":[1,3,14],"UnlockedEnemies":[1,2,3],)"
    R"("LastWaveData":{"LastWaveIndex":0,"PlacedTower":[{"TileID":{"x":2,"y":7},"TowerType":1,"TowerLevelIndex":1},)"
    R"({"TileID":{"x":4,"y":6},"TowerType":3,"TowerLevelIndex":0},{"TileID":{"x":5,"y":8},"TowerType":1,)"
    R"("TowerLevelIndex":2}],"CurrentPlayerCurrency":2000,"KingTowerHealth":80.0}})";

/// The archers wear one rune of each kind.
std::string SampleRunes() {
    // Ids run on across the rarities: the first group gets 0 to 2, the second 3 to 5. Each rarity
    // must have at least three runes for first(3) to be valid.
    RuneInventory inventory;
    int id = 0;
    for (const auto& [rarity, runes] : ShippedContent().runes.runeCollection) {
        auto& group = inventory.emplace_back(rarity, std::vector<PlayerRune>{}).second;
        for (const RuneData& rune : std::span{runes}.first(3)) group.push_back({.rune = rune, .runeId = id++});
    }
    // The slot also picks the rune within the group, so three rarities wear the ids 0, 4 and 8 in
    // slots 0, 1 and 2. Groups hold three runes, so there may be no more than three rarities.
    for (int slot = 0; auto& [rarity, group] : inventory) {
        PlayerRune& worn = group[slot];
        worn = {worn.rune, TowerType::Archer, true, worn.runeId, slot++};
    }
    return WriteRuneInventory(inventory);
}

std::string SamplePreferences() {
    return StoredJson::Value{{"Coins", 100},
                             {"Experience", 3},
                             {"FTUE_INDEX_KEY", 4},
                             {"HapticsSetting", 1},
                             {"SFXSetting", 1},
                             {"KEY_INTERACTOR_INTRODUCED", 1},
                             {"KEY_SPECIAL_TILE_INTRODUCED", 1},
                             {"KEY_WAVE_CTDN_INTROD", 1},
                             {RuneTracker::RUNE_PLAYER_DATA_KEY, SampleRunes()}}
        .dump();
}

// Walks a fixed road through the screens, with the tab, the rune and the talent drawn at random. A
// name that cannot be tapped is passed over, so a locked or missing element does not end the tour.
void VisitMenu(Hands& hands, Random& random) {
    constexpr std::string_view kRarityTabs[] = {"CommonRunes", "RareRunes", "EpicRunes"};
    const std::string rune = fmt::format("RuneCell{}", random.Below(3));
    const std::string talent = fmt::format("TalentCell{}", random.Below(5));
    // The road holds views only, so the strings for the rune and the talent must outlive it.
    const std::string_view road[] = {"RunesTab",   "RuneSlot0",      "RuneClose",   kRarityTabs[random.Below(3)],
                                     rune,         "RuneAction",     "RuneAction",  "RuneClose",
                                     "TalentsTab", talent,           "TalentBuy",   "TalentClose",
                                     "BattleTab",  "SettingsButton", "SoundSwitch", "SettingsDone"};
    for (const std::string_view name : road) {
        hands.FollowTutorial();
        if (hands.TryTap(name, 0.3f)) hands.Wait(0.3f);
    }
}

void PlayWave(Session& session, Random& random, const Tally& tally) {
    // The tally runs on over many plays, so the end of this wave shows as a rise above the count
    // at its start, be it a wave completed or a loss.
    const int endsBefore = tally.waves + tally.losses;
    session.OpenMatch();
    Hands hands{session};
    // Running out of time simply ends the loop; it is not reported as a fault here. The wait in
    // the loop header also follows each continue, so time moves on whichever branch was taken.
    for (const double end = Sight::Now() + kLongestWave; Sight::Now() < end; hands.Wait(1)) {
        if (tally.waves + tally.losses > endsBefore) return hands.Wait(0.5f);
        if (hands.FollowTutorial() || hands.DismissAnnouncement() || hands.TryTap("Boost0")) continue;
        hands.TryTap("Skip");
        const Vec2i size = Sight::CurrentArena(session.content).map.size;
        hands.Build(TowerType::Archer, {random.Below(size.x), random.Below(size.y)});
    }
}

}  // namespace

std::string SampleOf(Store store) {
    return store == Store::Save    ? std::string{kSampleSave}
           : store == Store::Runes ? SampleRunes()
                                   : SamplePreferences();
}

void PlayOn(Store store, const std::string& bytes, Tally& tally) {
    // std::hash may differ between standard libraries, so the same bytes promise the same play
    // only with the same one.
    Random random{std::hash<std::string>{}(bytes)};
    Session session{{.seed = random.NextBits(), .frameTime = kFrameTime}};
    // The runes need no write of their own, as the sample preferences already carry them. The
    // bytes under test come last, so that they replace the sample of their store.
    for (const Store each : {Store::Save, Store::Preferences}) WriteStored(session, each, SampleOf(each));
    WriteStored(session, store, bytes);
    session.Launch();
    // A save that is refused is reported, and rightly.
    if (store == Store::Save && !Reread(store, bytes)) {
        std::erase_if(session.loggedErrors, [](const auto& error) { return error.starts_with("Failed to load data"); });
    }
    tally.CountLaunch();
    {
        // The block ends the watchdog and the hands before the next launch replaces the host.
        const Watchdog watchdog{session};
        Hands hands{session};
        VisitMenu(hands, random);
        PlayWave(session, random, tally);
        Monkey{session, random.NextBits()}.Play(3);
    }
    // This launch reads what the play itself has stored, not the bytes that were put there at the
    // start.
    session.Launch();
    Watchdog{session}.CheckStoredFiles();
    session.CheckLog();
}

}  // namespace Playtest
