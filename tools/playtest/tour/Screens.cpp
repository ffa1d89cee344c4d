#include "game/battlefield/TowerPlacement.h"
#include "game/progression/FTUEController.h"
#include "game/scenes/StartGame.h"
#include "game/screens/loading/LoadingSceneUIManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"
#include "playtest/Player.h"
#include "playtest/Routes.h"
#include "playtest/Sight.h"
#include "playtest/tour/Photographer.h"
#include "playtest/tour/Tour.h"

namespace Playtest::Tour {
namespace {

/// Long enough for any panel to finish opening.
constexpr float kSettling = 0.7f;
/// Long enough for a refusal to be seen, and too short for it to have gone.
constexpr float kAnswering = 0.25f;

/// What a player comes upon without looking for it: an element, and the name of its picture.
constexpr std::pair<std::string_view, const char*> kEncounters[] = {
    {"CloseSpecialTiles", "special-tiles"}, {"Boost0", "boost-offer"}, {"Skip", "countdown"}};

/// A launched session with a player and a camera.
class Visit {
public:
    Visit(Session& inSession, std::string_view playerName, const std::string& pathPrefix)
        : session(inSession), hands(inSession), player(MakePlayer(playerName, inSession)), photographer(pathPrefix) {}

    bool HasTaken(const std::string& name) const { return photographer.HasTaken(name); }

    void Take(const std::string& name, float wait = kSettling) {
        hands.Wait(wait);
        photographer.Take(name);
    }

    /// Taps a control and photographs what it opens.
    void Open(std::string_view control, const std::string& name) {
        hands.Tap(control);
        Take(name);
    }

    /// Lets the player play, and photographs whatever comes up for the first time.
    void PlayUntil(const std::function<bool()>& done) {
        while (!done()) {
            LookAround();
            player->Step();
        }
    }

    /// A popup that opens by itself takes no touch at first, so each is given a moment.
    void DismissAnnouncements() {
        for (int tries = 0; tries < 20 && (Sight::Shows("CloseUnlock") || Sight::Shows("CloseSpecialTiles")); ++tries) {
            hands.Wait(kSettling);
            hands.DismissAnnouncement();
        }
    }

    void TakeResult(const std::string& name) {
        hands.Wait(session.content.project.GameOverDelay + kSettling);
        Take(name);
    }

    Session& session;
    Hands hands;

private:
    void LookAround() {
        for (const auto& [element, name] : kEncounters) {
            if (Hands::CanTap(element) && !HasTaken(name)) Take(name);
        }
        // These two say something else each time.
        if (Sight::Shows("TutorialBubble")) {
            const std::string& text = FTUEController::Instance()->GetCurrentFTUELevelData().textBoxText;
            if (tutorialTexts.insert(text).second) Take(fmt::format("tutorial-{:02}", tutorialTexts.size()));
        }
        if (Sight::Shows("CloseUnlock")) Take(Sight::Shows("Skip") ? "new-tower" : "new-enemy");
    }

    std::unique_ptr<Player> player;
    Photographer photographer;
    std::set<std::string> tutorialTexts;
};

void PhotographLoading(const std::string& prefix, const WindowlessOptions& options) {
    const Log::Redirect quiet{[](Log::Level, std::string_view) {}};
    WindowlessHost host{options};
    StartGame(ShippedContent());
    host.RunUntil([] { return Sight::Shows("LoadingScreen"); }, 1);
    host.RunFrames();
    Photographer{prefix}.Take("loading");
}

void FollowANewcomer(const std::string& prefix, const WindowlessOptions& options) {
    Session session{options};
    session.Launch();
    Visit visit{session, "good", prefix};
    visit.Take("first-menu");
    visit.PlayUntil([] { return Sight::Shows("GameOver"); });
    visit.TakeResult("victory");
    visit.PlayUntil([&] { return visit.HasTaken("special-tiles") && !FTUEController::Instance()->pIsFTUEPending(); });
}

void ShowAVeteransMenu(Visit& visit) {
    visit.Take("menu");
    visit.Open("SettingsButton", "settings");
    visit.hands.Tap("SettingsClose");
    visit.Open("RunesTab", "runes");
    visit.Open("EpicRunes", "runes-epic");
    visit.Open("RuneCell0", "rune-popup");
    visit.hands.Tap("RuneClose");
    visit.Open("TalentsTab", "talents");
    visit.hands.ScrollTo("TalentCell0");
    visit.Open("TalentCell0", "talent-popup");
    visit.hands.Tap("TalentClose");
    visit.hands.Tap("BattleTab");
}

/// A free cell on a route where one more tower would cut it off, if there is one.
std::optional<Vec2i> CellThatWouldCloseARoute(const Content& content) {
    const Arena& arena = Sight::CurrentArena(content);
    std::vector<Vec2i> built;
    for (const TowerBase* tower : Sight::Towers()) built.push_back(Sight::CellOf(*tower));
    const Routes routes{arena, built};
    for (std::size_t gate = 0; gate < arena.map.gates.size(); ++gate) {
        for (const Vec2i cell : routes.From(gate)) {
            if (arena.map.At(cell).ground != Ground::Free || Sight::TowerAt(cell)) continue;
            std::vector<Vec2i> more = built;
            more.push_back(cell);
            if (!Routes{arena, more}.AreOpen()) return cell;
        }
    }
    return std::nullopt;
}

/// Drops the cheapest tower where it would close the way to the king.
void RefuseADrop(Visit& visit) {
    const std::optional<Vec2i> cell = CellThatWouldCloseARoute(visit.session.content);
    visit.DismissAnnouncements();
    if (!cell) return fmt::print("no cell of this field would close a route\n");
    // Open options would lie over the field. A touch on the king closes them.
    const Arena& arena = Sight::CurrentArena(visit.session.content);
    if (Sight::Shows("TowerOptions")) visit.session.Host().Tap(visit.hands.PointOf(arena.map.king));
    for (const TowerType type : {TowerType::Wall, TowerType::Archer}) {
        const std::string card = fmt::format("Card{}", NameOf(type));
        if (!Hands::CanTap(card)) continue;
        WindowlessHost& host = visit.session.Host();
        const Vec2 dragOffset = Service<World>().FindActive<TowerPlacement>()->DragOffset();
        const Vec2 over = visit.hands.PointOf(*cell) - dragOffset;
        host.Press(Service<ui::Screen>().Find(card)->ScreenCentre());
        host.RunFrames();
        host.Move(over);
        visit.Take("refusing-drop", kAnswering);
        host.Release(over);
        return visit.Take("refused-drop", kAnswering);
    }
}

void ShowAVeteransMatch(Visit& visit) {
    // Into the middle of a wave: at its end the restart button goes.
    const auto playOn = [&visit] {
        visit.PlayUntil([] {
            return Sight::IsInMatch() && Sight::WaveIndex() >= 3 && Sight::EnemyCount() > 5 && Hands::CanTap("Restart");
        });
    };
    playOn();
    visit.Open("Restart", "restart");
    visit.hands.Tap("CloseRestart");
    playOn();
    visit.Open("SettingsButton", "pause");
    visit.hands.Tap("SettingsClose");
    // These two do not pause the match, so they are opened in a countdown, when no popup will come over them.
    const auto awaitCountdown = [&visit] { visit.PlayUntil([] { return Hands::CanTap("Skip"); }); };
    // At the start of a countdown, so that no wave comes over the drop.
    visit.PlayUntil([] { return !Hands::CanTap("Skip"); });
    awaitCountdown();
    RefuseADrop(visit);
    visit.Open("OpenUpgrades", "upgrades");
    do {
        visit.hands.TryTap("CloseUpgrades");
        visit.hands.Wait(kSettling);
        awaitCountdown();
    } while (!visit.hands.OpenTower(Sight::CellOf(*Sight::Towers().back())));
    visit.Take("tower-options");
}

void FollowAVeteran(const std::string& prefix, const WindowlessOptions& options) {
    const int lastArena = int(ShippedContent().levels.LevelPrefabMap.size());
    Session session{options};
    session.StoreProgress(lastArena, session.GemsBefore(lastArena));
    session.Launch();
    Visit visit{session, "good", prefix + "late-"};
    ShowAVeteransMenu(visit);
    ShowAVeteransMatch(visit);
}

void ShowAPauper(Visit& visit) {
    visit.hands.Tap("RunesTab");
    visit.hands.Tap("RuneCell0");
    visit.Open("RuneAction", "refused-rune");
    visit.hands.Tap("RuneClose");
    visit.hands.Tap("TalentsTab");
    visit.hands.ScrollTo("TalentCell0");
    visit.hands.Tap("TalentCell0");
    visit.Take("talent-unaffordable");
    visit.hands.Tap("TalentBuy");
    visit.Take("refused-talent", kAnswering);
    visit.hands.Tap("TalentClose");
    visit.hands.Tap("BattleTab");
}

/// Without gems, and then into a match, caught in the middle of the change of scene.
void FollowAPauper(const std::string& prefix, const WindowlessOptions& options) {
    Session session{options};
    session.StoreProgress(4);
    session.Launch();
    Visit visit{session, "idle", prefix};
    ShowAPauper(visit);
    // Not `Tap`, which would look away for as long as the change takes.
    visit.hands.TryTap("BattleButton", 5);
    // When the loading screen has dipped into its colour, and the match shows through.
    const auto isHalfway = [] {
        const auto* loading = Service<World>().FindActive<LoadingSceneUIManager>();
        if (!loading) return false;
        const float opacity = loading->Object().FindChild("LoadingCover")->Get<ui::Rect>().Opacity();
        return !loading->Object().FindChild("LoadingPicture")->IsActive() && opacity > 0 && opacity < 0.7f;
    };
    if (session.Host().RunUntil(isHalfway, 10)) visit.Take("scene-change", 0);
    session.Host().RunUntil(Sight::IsInMatch, 10);
    visit.DismissAnnouncements();
    if (visit.hands.TryTap("UpgradeAll", 2)) visit.Take("refused-upgrade-all", kAnswering);
}

void FollowALoser(const std::string& prefix, const WindowlessOptions& options) {
    Session session{options};
    session.StoreProgress(1);
    session.Launch();
    Visit visit{session, "idle", prefix};
    MakePlayer("idle", session)->PlayMatch();
    visit.TakeResult("defeat");
}

}  // namespace

void PhotographScreens(const std::string& directory, Vec2i windowSize, Vec2i screenSize) {
    const std::string prefix = fmt::format("{}/{}x{}-", directory, windowSize.x, windowSize.y);
    for (const auto leg :
         {PhotographLoading, FollowANewcomer, FollowAVeteran, FollowAPauper, FollowALoser, PhotographDetails}) {
        leg(prefix, {.screenSize = screenSize});
    }
}

}  // namespace Playtest::Tour
