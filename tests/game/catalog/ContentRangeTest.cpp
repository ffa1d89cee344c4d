/*
 * Spoils one value at a time in a copy of the shipped content and expects loading to fail with a
 * message that names the file, the place and the allowed range. Each case goes through
 * ChangedContent, which copies the folder, edits one JSON file and hands the folder to the Content
 * constructor. The shipped files themselves stay untouched.
 */
#include "game/catalog/Content.h"
#include "platform/host/DataFiles.h"
#include "platform/host/TemporaryDirectory.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using namespace Orvane::Valdrost;

/// A copy of the shipped content with one value changed, or left out when `value` is empty.
class ChangedContent {
public:
    ChangedContent(const std::string& file, const std::string& place, const std::string& value) {
        std::filesystem::copy(DataFiles::ContentDirectory(), directory.Path(),
                              std::filesystem::copy_options::recursive);
        const std::string path = directory.Path() + "/" + file;
        // The last two arguments make the parser throw on bad JSON and skip comments, so a
        // commented content file can be read. The comments are gone from the file that is written
        // back.
        auto json = nlohmann::ordered_json::parse(Files::Read(path), nullptr, true, true);
        // The place is a JSON pointer such as /waves/0/delay, with list positions from 0. The
        // value is JSON text too, so a string must bring its own quotes, as the case for hud.json
        // does.
        json[nlohmann::ordered_json::json_pointer{place}] = nlohmann::ordered_json::parse(value);
        Files::Write(path, json.dump());
    }

    ContentFolder Folder() const { return ContentFolder{directory.Path()}; }

private:
    TemporaryDirectory directory;
};

// Gives a map as JSON text, all open ground but for a gate in the first cell and the king in the
// last. Both numbers must be at least 1, since the corners are written without a check. Rows(3,
// 41) has just one fault, its width, and the complaint expected for it names the last row, map[2].
std::string Rows(int count, int length) {
    std::vector<std::string> rows(std::size_t(count), std::string(std::size_t(length), '.'));
    rows.front().front() = '1';
    rows.back().back() = 'K';
    return nlohmann::json(rows).dump();
}

TEST(ContentRange, ANumberTheGameCannotHonourIsRefusedAtStartUpWithItsPlaceAndRange) {
    const std::string arena = "arenas/01-greenfield.json";
    // The problem is matched as a part of the message, so a case may leave out the file name or
    // the end of the range. Values like 2000000000 still fit a 32-bit int, so the range has to
    // refuse them and not the number's type.
    const struct {
        std::string file, place, value, problem;
    } cases[] = {
        // Counts, small and huge
        {"effects.json", "/dust/emitters/0/count", "2000000000",
         "effects.json: dust.emitters[0].count: must be from 0 to 1000"},
        {"effects.json", "/dust/emitters/0/count", "-1", "dust.emitters[0].count: must be from 0 to 1000"},
        {"runes.json", "/slots", "100000000", "runes.json: slots: must be from 1 to 6"},
        {"towers.json", "/Ballista/levels/1/count", "-3",
         "towers.json: Ballista.levels[1].count: must be from 0 to 100"},
        {"towers.json", "/Troop/troops/count", "500", "towers.json: Troop.troops.count: must be from 1 to 12"},
        {"enemies.json", "/SMALL/loot/COIN", "-2", "enemies.json: SMALL.loot.COIN: must be from 0 to 1000000"},
        {"economy.json", "/startingCoins", "-5", "economy.json: startingCoins: must be from 0 to 1000000"},
        {arena, "/coins", "2000000000", arena + ": coins: must be from 0 to 1000000"},
        // Sizes
        {arena, "/map", Rows(1000, 1000), arena + ": map: must have 1 to 40 rows"},
        {arena, "/map", Rows(3, 41), arena + ": map[2]: must have 1 to 40 columns"},
        {"towers.json", "/Archer/levels/0/radius", "1e9", "Archer.levels[0].radius: must be above 0 and at most 500"},
        {"battlefield.json", "/routes/ribbon/spacing", "1e-30",
         "battlefield.json: routes.ribbon.spacing: must be from 0.1"},
        // Times, negative and too long or too short
        {arena, "/waves/0/countdown", "-1", arena + ": waves[0].countdown: must be from 0 to 3600"},
        {arena, "/waves/1/spacing", "-0.5", arena + ": waves[1].spacing: must be from 0 to 60"},
        {arena, "/waves/0/spawns/0/delay", "-2", arena + ": waves[0].spawns[0].delay: must be from 0 to 3600"},
        {"towers.json", "/Archer/levels/1/interval", "0.001", "Archer.levels[1].interval: must be from 0.05 to 60"},
        {"effects.json", "/dust/emitters/0/life", "[1, 1e6]", "dust.emitters[0]: \"life\" must be at most 60 seconds"},
        {"audio/battle-tune.json", "/steps", "100000", "steps: makes the tune longer than 600 seconds"},
        {"audio/menu-tune.json", "/echoSteps", "1e9", "echoSteps: makes the echo longer than 10 seconds"},
        // A picture that a text shows
        {"hud.json", "/win/menu", R"("<sprite=hmoe> Menu")", "hud.json: win.menu: there is no picture \"hmoe\""},
    };
    for (const auto& [file, place, value, problem] : cases) {
        // A fresh copy for each case, so no change can hide behind an earlier one.
        const ChangedContent changed{file, place, value};
        // The whole content is built and dropped at once; the refusal must come from the
        // constructor, as a ContentError.
        EXPECT_THAT([&] { Content{changed.Folder()}; },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)))
            << file << place;
    }
}

}  // namespace
