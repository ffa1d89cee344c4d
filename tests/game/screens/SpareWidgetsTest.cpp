// The pieces that no screen of the shipped game uses.

#include "game/battlefield/CameraLooker.h"
#include "game/screens/hud/ActiveBuffCell.h"
#include "game/screens/menu/DebugPanel.h"
#include "game/screens/menu/MenuTest.h"
#include "game/screens/menu/UIRuneRewardItem.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace Orvane::Valdrost;

// Hangs single components under the battle screen of a running menu and works them by hand, as a
// screen would. A test takes the parts a component needs from Make, puts the component on a fresh
// object from Holder, calls its methods directly and then reads the outcome from those parts, the
// labels or the object's pose. The constructor has launched the game with 5 gems by then, so the
// scene, the content and the currency manager are ready.
class SpareWidgets : public MenuTest {
protected:
    SpareWidgets() { LaunchWithGems(5); }

    template <class Kind, class... Args>
    static Kind& Make(Args... args) {
        return Element("BattleScreen").AddChild<Kind>("Spare", ui::Fill(), args...);
    }
    static SceneObject& Holder() { return Element("BattleScreen").Object().AddChild("Holder"); }
};

TEST_F(SpareWidgets, TheGrantPanelIsOnlyInADeveloperBuildAndGrantsThroughTheManager) {
    EXPECT_EQ(Shows("DebugPanel"), VALDROST_DEVELOPER);
    CurrencyManager& currencies = *CurrencyManager::Instance();
    const int coins = currencies.GetCurrencyCount(CurrencyType::CURRENCY_COIN);
    auto& panel = Holder().Add<DebugPanel>();
    panel.OnClickAddCoins();
    panel.OnAddGems();
    // Coins are compared with the count read before the click, since the save sets none. Gems
    // start at the fixture's 5, so a grant of 100 has to show as 105.
    EXPECT_EQ(currencies.GetCurrencyCount(CurrencyType::CURRENCY_COIN), coins + 1000);
    EXPECT_EQ(LabelOf("Gems").Text(), "105");
}

TEST_F(SpareWidgets, ABuffCellKeepsItsPictureWhenItIsGivenNone) {
    auto& picture = Make<ui::Image>();
    auto& cell = Holder().Add<ActiveBuffCell>(Make<ui::Rect>(), Make<ui::Rect>(), picture);
    cell.SetData(true, {"sword"});
    // The second call names no picture. The cell switches its image off but leaves the sprite of
    // the first call in it.
    cell.SetData(false);
    EXPECT_FALSE(picture.IsEnabled());
    EXPECT_EQ(picture.sprite.name, "sword");
}

TEST_F(SpareWidgets, ARuneRewardNamesItsRarityAndType) {
    const UIRuneRewardItem::Settings settings{Make<ui::Image>(),
                                              Make<ui::Label>(ui::TextStyle{}),
                                              Make<ui::Label>(ui::TextStyle{}),
                                              Make<ui::Panel>(ui::PanelStyle{}),
                                              {{Rarity::Rare, {}}}};
    Holder().Add<UIRuneRewardItem>(settings).init(content.runes.uiMap.GetRuneUiMapData(RuneType::Speed, Rarity::Rare));
    EXPECT_EQ(settings.runeRarityText.Text() + settings.runeTypeText.Text(), "RareSpeed");
    EXPECT_TRUE(settings.runeIcon.sprite);
}

TEST_F(SpareWidgets, ALookerTakesTheCamerasHeading) {
    SceneObject& camera = Holder();
    camera.Add<Camera>(Lens{});
    // The camera is turned towards the world's right, so a sign that copies its heading ends with
    // a forward x of 1.
    camera.SetRotation(LookRotation(kRight));
    SceneObject& sign = Holder();
    sign.Add<CameraLooker>();
    host->RunFrames();
    EXPECT_NEAR(sign.Forward().x, 1, 1e-4f);
}

}  // namespace
