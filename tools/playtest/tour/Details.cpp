#include "game/units/towers/TowerHealthHandler.h"
#include "platform/core/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/visual/Camera.h"
#include "playtest/Hands.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "playtest/tour/Photographer.h"
#include "playtest/tour/Tour.h"

namespace Playtest::Tour {
namespace {

/// Long enough for any panel to finish opening.
constexpr float kSettling = 0.7f;
/// As long as a player takes to read a refusal: it must still be there.
constexpr float kReading = 2;

/// Closes whatever announcement comes up, after the moment in which it takes no touch.
void Dismiss(Hands& hands) {
    for (int tries = 0; tries < 20 && (Sight::Shows("CloseUnlock") || Sight::Shows("CloseSpecialTiles")); ++tries) {
        hands.Wait(kSettling);
        hands.DismissAnnouncement();
    }
}

/// The rune grid and the talent tree of a player with no gems, and their refusals once they have been read.
void ShowPricesOutOfReach(const std::string& prefix, const WindowlessOptions& options) {
    Session session{options};
    session.StoreProgress(4);
    session.Launch();
    Hands hands{session};
    Photographer camera{prefix};
    hands.Tap("RunesTab");
    hands.Wait(kSettling);
    camera.Take("runes-out-of-reach");
    hands.Tap("RuneCell0");
    hands.Wait(kSettling);
    // Not `Tap`, which would look away for a moment first.
    hands.TryTap("RuneAction", 5);
    hands.Wait(kReading);
    camera.Take("refused-rune-read");
    hands.Tap("RuneClose");
    hands.Tap("TalentsTab");
    hands.Wait(kSettling);
    camera.Take("talents-out-of-reach");
    hands.ScrollTo("TalentCell0");
    hands.Tap("TalentCell0");
    hands.Wait(kSettling);
    hands.TryTap("TalentBuy", 5);
    hands.Wait(kReading);
    camera.Take("refused-talent-read");
}

/// A type upgrade refused for want of coins, and a loss with the drawer still open: the king's last words, and
/// the result on its own.
void LoseWithTheDrawerOpen(const std::string& prefix, const WindowlessOptions& options) {
    Session session{options};
    session.StoreProgress(2);
    session.Launch();
    Hands hands{session};
    Photographer camera{prefix};
    hands.Tap("BattleButton");
    session.Host().RunUntil(Sight::IsInMatch, 10);
    Dismiss(hands);
    hands.Tap("OpenUpgrades");
    hands.Wait(kSettling);
    // The coins may cover one upgrade, and not the next.
    const auto isRefused = [] { return Service<ui::Screen>().Find("DrawerRefusal")->ScreenBox().size.x > 0; };
    for (int tries = 0; tries < 3 && !isRefused() && hands.TryTap("UpgradeArcher"); ++tries) hands.Wait(0.1f);
    if (isRefused()) {
        hands.Wait(kReading - 0.1f);
        camera.Take("refused-type-upgrade-read");
    }
    while (Sight::IsInMatch() && Sight::KingHealth() > 0) {
        Dismiss(hands);
        if (!Sight::Shows("CloseUpgrades")) hands.TryTap("OpenUpgrades");
        hands.Wait(0.25f);
    }
    hands.Wait(0.3f);
    camera.Take("king-falls");
    hands.Wait(session.content.project.GameOverDelay + kSettling);
    camera.Take("defeat-after-drawer");
}

/// The tower whose middle is nearest that point of the screen.
const TowerBase* TowerNearest(Vec2 point) {
    const TowerBase* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const TowerBase* tower : Sight::Towers()) {
        const float distance = glm::distance(Vec2{Camera::Main()->WorldToScreenPoint(tower->Position())}, point);
        if (tower->pTowerType() != TowerType::King && distance < best) best = distance, nearest = tower;
    }
    return nearest;
}

/// A full field of the last arena: the ribbon as a wave attacks, and a tower's options beside the countdown, the
/// wave buttons and the king.
void WatchABusyField(const std::string& prefix, const WindowlessOptions& options) {
    const int lastArena = int(ShippedContent().levels.LevelPrefabMap.size());
    Session session{options};
    session.StoreProgress(lastArena, session.GemsBefore(lastArena));
    session.Launch();
    Hands hands{session};
    Photographer camera{prefix + "late-"};
    const std::unique_ptr<Player> player = MakePlayer("good", session);
    const auto inCountdown = [] { return Sight::IsInMatch() && Sight::WaveIndex() >= 2 && Hands::CanTap("Skip"); };
    const ui::Rect* ribbon = nullptr;
    // Once the countdown's ribbon has gone in again, so that the attack's comes in afresh.
    player->PlayUntil([&] {
        ribbon = Service<ui::Screen>().Find("WaveRibbon");
        return inCountdown() && ribbon && ribbon->Opacity() == 0;
    });
    hands.TryTap("Skip");
    const auto isAttacking = [&] {
        const ui::Rect* text = Service<ui::Screen>().Find("RibbonText");
        return text && !text->Object().Get<ui::Label>().Text().starts_with(session.content.hud.waveTimer.timerPrefix);
    };
    for (int frame = 0; frame < 600 && !(isAttacking() && ribbon->Opacity() > 0.3f); ++frame) {
        if (Sight::Shows("CloseUnlock")) Dismiss(hands);
        session.Host().RunFrames();
    }
    camera.Take("wave-attacks");

    player->PlayUntil(inCountdown);
    const Vec2 screen{Service<Device>().screenSize};
    const Vec2 king = Camera::Main()->WorldToScreenPoint(TowerHealthHandler::KingTowerInstance()->Tower().Position());
    const std::pair<Vec2, const char*> spots[] = {{{0, screen.y}, "options-by-countdown"},
                                                  {{screen.x, screen.y}, "options-by-skip"},
                                                  {king + Vec2{0, screen.y / 20}, "options-by-king"}};
    for (const auto& [spot, name] : spots) {
        const TowerBase* tower = TowerNearest(spot);
        if (!tower || !hands.OpenTower(Sight::CellOf(*tower))) continue;
        hands.Wait(0.2f);
        camera.Take(name);
    }
}

}  // namespace

void PhotographDetails(const std::string& prefix, const WindowlessOptions& options) {
    for (const auto leg : {ShowPricesOutOfReach, LoseWithTheDrawerOpen, WatchABusyField}) leg(prefix, options);
}

}  // namespace Playtest::Tour
