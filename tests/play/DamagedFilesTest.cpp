#include "playtest/PlayOn.h"

#include <gtest/gtest.h>

namespace Playtest {
namespace {

// Inputs that found a fault, in `valdrost-playtest fuzz` or by hand, cut down to what mattered.
TEST(DamagedFiles, ThoseThatOnceFoundAFaultPlayOn) {
    const struct {
        Store store;
        std::string bytes;
    } cases[] = {
        {Store::Preferences, R"({"Coins":-2147483648,"FTUE_INDEX_KEY":4})"},
        {Store::Save, R"({"PrimaryCurrency":-1})"},
        {Store::Save, R"({"PrimaryCurrency":2147483648})"},
        {Store::Save, R"({"CurrentMap":2147483647,"LastWaveData":{"LastWaveIndex":1,)"
                      R"("PlacedTower":[{"TileID":{"x":0,"y":6},"TowerType":3}]}})"},
    };
    for (const auto& [store, bytes] : cases) {
        Tally tally;
        EXPECT_NO_THROW(PlayOn(store, bytes, tally)) << bytes;
    }
}

}  // namespace
}  // namespace Playtest
