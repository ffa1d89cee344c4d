/*
 * Starts the game on hand-written save and preferences files and checks how an unfinished rune
 * purchase is settled. The note in the preferences holds the gem count before and after the
 * purchase; a start compares both with the count in the save and takes the price if the save still
 * has the earlier one. The tests look at the count in the running game and the count on disk
 * separately, since a failed write lets them differ.
 */
#include "game/progression/CurrencyManager.h"
#include "game/progression/RuneTracker.h"
#include "game/save/GameDataManager.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace Orvane::Valdrost {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A player with 100 gems, and what a rune purchase leaves in the preferences when the game dies before the price
/// reaches the save.
class Purchases : public GameTest {
protected:
    // The log texts and one note below spell out 100 and 90, so a change here has to reach them
    // too.
    static constexpr int kGems = 100;

    Purchases() { StoreSave(fmt::format(R"({{"CurrentMap":1,"PrimaryCurrency":{}}})", kGems)); }

    void StoreNote(std::string_view note) const { StorePreferences(fmt::format(R"({{"FTUE_INDEX_KEY":4,{}}})", note)); }
    // The rune is fixed at 3, the number that the first case below expects in the log.
    static std::string NoteOf(int before, int after) {
        return fmt::format(R"("GEMS_BEFORE_PURCHASE":{},"GEMS_AFTER_PURCHASE":{},"RUNE_OF_PURCHASE":3)", before, after);
    }

    static int Gems() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::CURRENCY_GEM); }
    // Parses the file anew on each call, so it shows what was written and not what the game holds
    // in memory.
    nlohmann::json OnDisk(const std::string& file) const {
        return nlohmann::json::parse(Files::Read(directory.Path() + file));
    }
    int GemsOnDisk() const { return OnDisk("/user-data.json")["PrimaryCurrency"]; }
    // This one key is enough to tell, since every note used here has it, even the one that lacks
    // the count after.
    bool NoteOnDisk() const { return OnDisk("/preferences.json").contains("GEMS_BEFORE_PURCHASE"); }
    // Returns a copy, whose isOwned does not follow a later purchase; the tests ask RunesOf again
    // for that.
    static PlayerRune FirstRune() { return RuneTracker::Instance()->pPlayerRuneCollection().front().second.front(); }
};

// The count in the save decides. With a note of 100 to 90, a save of 100 is still unpaid and drops
// to 90, a save of 90 has paid, and a save of 50 fits neither and is left alone. A note without a
// count after, or one that would raise the gems to 120, takes nothing. The note is gone afterwards
// in each case.
TEST_F(Purchases, ANoteIsSettledAgainstTheGemsInTheSave) {
    const struct {
        int saved;
        std::string note;
        int gems;
        // Part of an info or warning that the start must log; if empty, no such line may mention a
        // purchase.
        std::string line;
    } cases[] = {
        {kGems, NoteOf(kGems, 90), 90, "The price of rune 3 is taken now"},
        {90, NoteOf(kGems, 90), 90, ""},
        // As an older build wrote it.
        {kGems, R"("GEMS_BEFORE_PURCHASE":100,"GEMS_AFTER_PURCHASE":90)", 90, "The price of a rune is taken now"},
        {50, NoteOf(kGems, 90), 50, "neither the 100 before the last purchase nor the 90 after"},
        {kGems, R"("GEMS_BEFORE_PURCHASE":100)", kGems, "makes no sense (100 gems before, -1 after)"},
        {kGems, NoteOf(kGems, 120), kGems, "makes no sense (100 gems before, 120 after)"},
    };
    for (const auto& [saved, note, gems, line] : cases) {
        // The game of the previous case has to end before its files are replaced, or it could
        // still write to them.
        Quit();
        StoreSave(fmt::format(R"({{"CurrentMap":1,"PrimaryCurrency":{}}})", saved));
        StoreNote(note);
        Launch();
        EXPECT_EQ(Gems(), gems) << note;
        EXPECT_EQ(GemsOnDisk(), gems) << note;
        EXPECT_FALSE(NoteOnDisk()) << note;
        // Emptying the lists leaves the next case with only its own lines. Infos and warnings are
        // pooled, so the table does not fix the level of a line.
        std::vector<std::string> said = std::exchange(log.infos, {});
        std::ranges::copy(std::exchange(log.warnings, {}), std::back_inserter(said));
        if (line.empty()) {
            EXPECT_THAT(said, Not(Contains(HasSubstr("purchase")))) << note;
        } else {
            EXPECT_THAT(said, Contains(HasSubstr(line))) << note;
        }
        EXPECT_THAT(said, Not(Contains(HasSubstr("neither the 100 before the last purchase nor the 100 after"))));
    }
}

TEST_F(Purchases, ANoteWaitsForAStartThatReadsTheSave) {
    std::filesystem::rename(SavePath(), SavePath() + ".real");
    // A link to itself: the system will not read it.
    std::filesystem::create_symlink("user-data.json", SavePath());
    StoreNote(NoteOf(kGems, 90));
    Launch();
    log.errors.clear();
    // Neither 100 nor 90: the price is not taken from a count that did not come from the save.
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(RuneTracker::Instance()->PurchaseRune(FirstRune(), 10));
    log.errors.clear();
    Quit();
    EXPECT_TRUE(NoteOnDisk());

    // Removes the link itself, not a target, so the real save is still there to be renamed back.
    std::filesystem::remove(SavePath());
    std::filesystem::rename(SavePath() + ".real", SavePath());
    Launch();
    EXPECT_EQ(Gems(), 90);
    EXPECT_EQ(GemsOnDisk(), 90);
    EXPECT_FALSE(NoteOnDisk());
}

// The save is cut off in the middle of a key, so it cannot be parsed and the note has no count to
// be compared with.
TEST_F(Purchases, ANoteThatCannotBeSettledYetIsNeverWrittenOver) {
    StoreSave(R"({"CurrentMap":1,"PrimaryCurr)");
    StoreNote(NoteOf(kGems, 90));
    Launch();
    log.errors.clear();
    CurrencyManager::Instance()->UpdateCurrencyCount(CurrencyType::CURRENCY_GEM, 50);
    // The 50 gems would cover the price of 10, yet the purchase is refused: its own note, 50 to
    // 40, would replace the one of 100 to 90 that is still open.
    EXPECT_FALSE(RuneTracker::Instance()->PurchaseRune(FirstRune(), 10));
    EXPECT_FALSE(RuneTracker::Instance()->RunesOf(FirstRune().rune->rarity)[0].isOwned);
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(OnDisk("/preferences.json")["GEMS_BEFORE_PURCHASE"], kGems);
    EXPECT_EQ(OnDisk("/preferences.json")["GEMS_AFTER_PURCHASE"], 90);
}

TEST_F(Purchases, APriceTakenAtStartUpStaysTakenThoughItsSaveFailsUntilOneSucceeds) {
    StoreNote(NoteOf(kGems, 90));
    // In the way of the save's next write.
    std::filesystem::create_directory(SavePath() + ".tmp");
    Launch();
    log.errors.clear();
    EXPECT_THAT(log.warnings, Contains(HasSubstr("the note of it stays until a save holds the price")));
    EXPECT_EQ(Gems(), 90);
    // The price is taken in memory only; the save still has 100, so the note is the one record on
    // disk that 10 gems are owed.
    EXPECT_EQ(GemsOnDisk(), kGems);
    EXPECT_TRUE(NoteOnDisk());

    std::filesystem::remove(SavePath() + ".tmp");
    // Back at the count before the purchase, which the note must not take for one that is still unpaid.
    CurrencyManager::Instance()->UpdateCurrencyCount(CurrencyType::CURRENCY_GEM, 10);
    // Leads to a save that now succeeds. The file says 100 before and after it, so only the
    // missing note shows that the price was settled.
    OpenScene(ESceneIndex::EGameScene);
    EXPECT_EQ(GemsOnDisk(), kGems);
    EXPECT_FALSE(NoteOnDisk());
    Launch();
    // Had the note stayed, this start would have found 100 again, its count before, and taken
    // another 10.
    EXPECT_EQ(Gems(), kGems);
}

TEST_F(Purchases, ARuneThatStaysBoughtOnDiskIsPaidFor) {
    Launch();
    const PlayerRune rune = FirstRune();
    const int price = rune.rune->runeCost;
    const std::string preferences = directory.Path() + "/preferences.json";
    bool bought = false;
    std::vector<std::string> warnings;
    {
        // Once the rune and the note are on disk, neither the save nor the preferences can be written.
        int saves = 0;
        const Log::Redirect watch{[&](Log::Level level, std::string_view line) {
            // The counter goes up only for lines with this beginning, and the comparison with 2
            // puts the directories in place just once.
            if (line.starts_with("Data exists") && ++saves == 2) {
                std::filesystem::create_directory(SavePath() + ".tmp");
                std::filesystem::create_directory(preferences + ".tmp");
            }
            if (level == Log::Level::Warning) warnings.emplace_back(line);
        }};
        bought = RuneTracker::Instance()->PurchaseRune(rune, price);
    }
    EXPECT_TRUE(bought);
    EXPECT_THAT(warnings, Contains(HasSubstr("its price is taken")));
    EXPECT_TRUE(RuneTracker::Instance()->RunesOf(rune.rune->rarity)[0].isOwned);
    EXPECT_EQ(Gems(), kGems - price);
    EXPECT_EQ(GemsOnDisk(), kGems);
    // Together with the rune's number this is what lets the next start finish the payment.
    EXPECT_EQ(OnDisk("/preferences.json")["GEMS_AFTER_PURCHASE"], kGems - price);
    EXPECT_EQ(OnDisk("/preferences.json")["RUNE_OF_PURCHASE"], rune.runeId);

    std::filesystem::remove(SavePath() + ".tmp");
    std::filesystem::remove(preferences + ".tmp");
    Launch();
    EXPECT_TRUE(RuneTracker::Instance()->RunesOf(rune.rune->rarity)[0].isOwned);
    EXPECT_EQ(Gems(), kGems - price);
    EXPECT_EQ(GemsOnDisk(), kGems - price);
    EXPECT_FALSE(NoteOnDisk());
}

}  // namespace
}  // namespace Orvane::Valdrost
