/*
 * Checks that a wider window does not shrink any text. LetterSizes resizes the device and measures
 * the labels on show, and ExpectNoSmallerInTheWideWindow calls it for both shapes and compares
 * label by label. The labels' addresses are the keys, so both measurements have to be taken in one
 * scene, with nothing opened or rebuilt between them.
 */
#include "platform/core/Device.h"
#include "platform/ui/Label.h"
#include "support/MatchTest.h"

using namespace Orvane::Valdrost;

namespace {

class WideWindowTest : public MatchTest {
protected:
    /// Every label shown, with the size of its letters in pixels.
    std::map<const ui::Label*, float> LetterSizes(Vec2i screen) {
        // The new size reaches the labels' poses only as frames run, so measuring comes after
        // them.
        Service<Device>().screenSize = screen;
        host->RunFrames(2);
        std::map<const ui::Label*, float> sizes;
        for (const ui::Label* label : Service<World>().FindAllActive<ui::Label>())
            sizes[label] = label->FontSize() * label->ScreenPose().Scale().y;
        return sizes;
    }

    /// What a landscape window of 1280×800 gives the game, against the shape that the interface is laid out for.
    void ExpectNoSmallerInTheWideWindow(const std::string& where) {
        const auto standard = LetterSizes({540, 960});
        const auto wide = LetterSizes({540, 800});
        ASSERT_FALSE(standard.empty());
        for (const auto& [label, size] : standard) {
            ASSERT_TRUE(wide.contains(label)) << where;
            // One percent is left for rounding: letters of 20 pixels may come out at 19.8.
            EXPECT_GE(wide.at(label), size * 0.99f)
                << where << ": " << label->Object().name << " \"" << label->Text() << '"';
        }
    }
};

TEST_F(WideWindowTest, ALandscapeWindowShowsTheMenuAndAMatchWithAllItsCardsInLettersNoSmallerThanAPhone) {
    // With the unlock level of every tower at 1, the first arena already offers the full set of
    // cards.
    for (TowerStatCollection& tower : content.towers.towerStatCollections) tower.unlockLevel = 1;
    SetArena({"..1..", ".....", ".....", "..K.."}, NoWaves());
    SkipTutorial();
    Launch();
    ExpectNoSmallerInTheWideWindow("the menu");
    Play({"..1..", ".....", ".....", "..K.."});
    ASSERT_TRUE(Shows("CardLaser"));
    ExpectNoSmallerInTheWideWindow("the match");
}

}  // namespace
