/*
 * Watches one match and calls Fault as soon as a rule is broken. Events keep the list of living
 * enemies, count the results and ask for a new look at the routes, while Check does the judging
 * once a frame. A frame is either open, when enemies must get somewhere and waves must come, or
 * covered by a pause, a panel or a result, when nothing may move. The first covered frame notes
 * where everything stands, and the following ones compare against that.
 */
#include "playtest/MatchWatch.h"

#include "game/kit/ESceneIndex.h"
#include "game/kit/GameplayPause.h"
#include "game/screens/tutorial/TutorialHand.h"
#include "game/units/towers/troops/BaseTroopBehaviour.h"
#include "platform/scene/World.h"
#include "playtest/Fault.h"
#include "playtest/Hands.h"
#include "playtest/Routes.h"
#include "playtest/Sight.h"

namespace Playtest {
namespace {

// Seconds of open play; covered frames do not count towards either.
constexpr float kLongestIdling = 60, kLongestLull = 180;
/// Shuffling about within this distance is not moving.
constexpr float kLeastProgress = ArenaMap::kTileSize / 2;
/// A panel's buttons come within reach as it opens, well inside these seconds.
constexpr float kLongestTrap = 2;

// A new pausing panel belongs here and its closing control in the list below. Without the control,
// CheckWayToResume takes the panel for a trap. The constructor faults if a name here is not in the
// scene.
constexpr std::string_view kPausingPanels[] = {"UnlockPopup", "SpecialTileIntro", "BoostOffer", "RestartPopup",
                                               "SettingsPopup"};
constexpr std::string_view kResumingControls[] = {"CloseUnlock", "CloseSpecialTiles", "Boost0", "CloseRestart",
                                                  "SettingsDone"};

// The lists are not paired: any reachable control will do. The tutorial has no panel of its own
// here, so its bubble or its hand counts as a way on.
bool CanResume() {
    return std::ranges::any_of(kResumingControls, Hands::CanTap) || Sight::Shows("TapAnywhere") ||
           Service<World>().FindActive<TutorialHand>();
}

}  // namespace

// Keeps a reference to the arena, which must outlive the watch.
MatchWatch::MatchWatch(const Arena& inArena) : arena(inArena) {
    using enum EventID;
    EventController::StartListening(EVENT_TOWER_PLACED, Bind(*this, &MatchWatch::OnTowerPlaced));
    EventController::StartListening(EVENT_ENEMY_SPAWNED, Bind(*this, &MatchWatch::OnEnemySpawned));
    EventController::StartListening(EVENT_ENEMY_DIED, Bind(*this, &MatchWatch::OnEnemyDied));
    EventController::StartListening(EVENT_GAMEPLAY_PAUSE_TOGGLE, Bind(*this, &MatchWatch::OnPauseToggled));
    EventController::StartListening(EVENT_GAME_OVER, Bind(*this, &MatchWatch::OnGameOver));

    const SceneObject& scene = *Service<World>().SceneRoot(int(ESceneIndex::EGameScene));
    for (const std::string_view name : kPausingPanels) {
        // The panels are looked up once, so that IsCovered can ask about them in every frame
        // without a search.
        const SceneObject* panel = scene.FindChild(name);
        if (!panel) Fault("the match has no panel named {}", name);
        pausingPanels.emplace_back(panel->Get<ui::Window>());
    }
}

void MatchWatch::Check() {
    if (results > 1) Fault("the match has two results");
    // Runs in the first frame and again after a tower is placed. The flag is set before the check,
    // and OnTowerPlaced clears it.
    if (!std::exchange(areRoutesChecked, true)) CheckRoutes();
    if (!IsCovered()) {
        // Leaving the cover forgets the halt, so the next one is noted afresh.
        isHalted = false;
        trappedSeconds = 0;
        std::ranges::for_each(enemies, CheckProgress);
        CheckWaves();
        return;
    }
    // The first covered frame gives false here and takes the notes. OnPauseToggled clears the flag
    // as well if nothing covers the match at that moment, so that two halts within one frame do
    // not share their notes.
    std::exchange(isHalted, true) ? CheckHalt() : NoteHalt();
    // After a result, the match has nothing to resume.
    if (results == 0) CheckWayToResume();
}

// The target's health starts at 0, so the first target that an enemy picks does not pass for one
// that it has struck.
void MatchWatch::OnEnemySpawned(EventPayload arg) { enemies.push_back({arg.As<Enemy>(), arg.As<Enemy>().Position()}); }

void MatchWatch::OnEnemyDied(EventPayload arg) {
    const Enemy& dead = arg.As<Orvane::Valdrost::Enemy::EnemyDeathData>().EnemyController;
    // CheckProgress and NoteHalt use these enemies without asking whether they still exist, so the
    // dead have to leave the list at once.
    std::erase_if(enemies, [&](const Progress& progress) { return progress.enemy == &dead; });
}

bool MatchWatch::IsCovered() const {
    // The panels are asked as well as the pause, so a panel that opened without pausing is still
    // held to the rules of a halt.
    return GameplayPause::IsPaused() || results > 0 || std::ranges::any_of(pausingPanels, &ui::Window::IsOn);
}

void MatchWatch::CheckRoutes() const {
    std::vector<Vec2i> blocked;
    // Every standing tower blocks its cell, and the message names the last of them in this order.
    for (const TowerBase* tower : Sight::Towers()) blocked.push_back(Sight::CellOf(*tower));
    if (Routes{arena, blocked}.AreOpen()) return;
    Fault("the tower at ({}, {}) has cut a route in {}", blocked.back().x, blocked.back().y, arena.name);
}

void MatchWatch::CheckProgress(Progress& progress) {
    const Enemy& enemy = *progress.enemy;
    // Comes first because a distance to a NaN compares as false, and the enemy would merely seem
    // to idle.
    if (!IsFinite(enemy.Position())) Fault("the position of {} is not finite", enemy.Object().name);

    const auto& combat = enemy.CombatHandler();
    const float targetHealth = combat.GetTarget() ? combat.GetTarget()->GetHealth() : 0;
    // A strike shows as a fall in the target's health, say from 80 to 75, while the target is in
    // range. The health is stored in either case, since the exchange stands before the range test.
    const bool hasStruck =
        std::exchange(progress.targetHealth, targetHealth) > targetHealth && combat.IsCurrentTargetInAttackRange();
    // The distance is taken from where it last made progress, not from the frame before, so that
    // slow steps add up to half a tile in the end.
    if (hasStruck || glm::distance(enemy.Position(), progress.position) > kLeastProgress) {
        progress.position = enemy.Position();
        progress.idleSeconds = 0;
    } else if ((progress.idleSeconds += DeltaTime()) > kLongestIdling) {
        Fault("{} at ({:.1f}, {:.1f}) has neither moved nor struck for {} s", enemy.Object().name, progress.position.x,
              progress.position.z, kLongestIdling);
    }
}

void MatchWatch::CheckWaves() {
    // One living enemy is enough to start the count again.
    emptySeconds = enemies.empty() ? emptySeconds + DeltaTime() : 0;
    if (emptySeconds > kLongestLull) Fault("no enemy has come for {} s", kLongestLull);
}

void MatchWatch::NoteHalt() {
    // The notes of an earlier halt would accuse units that have rightly moved since.
    haltedUnits.clear();
    haltedTowers.clear();
    for (const Progress& progress : enemies) haltedUnits.push_back({*progress.enemy, progress.enemy->Position()});
    for (auto* troop : Service<World>().FindAllActive<BaseTroopBehaviour>()) {
        // Those of a tower in the hand go where the finger goes.
        const auto* tower = troop->Object().FindInParents<TowerBase>();
        if (!tower || tower->IsPlaced()) haltedUnits.push_back({troop, troop->Position()});
    }
    // A tower's beat count stands for its work, so it must stay the same while the match is
    // halted.
    for (auto* tower : Service<World>().FindAllActive<TowerBase>()) haltedTowers.push_back({tower, tower->BeatCount()});
}

void MatchWatch::CheckHalt() const {
    for (const auto& [unit, position] : haltedUnits) {
        // The handles may have emptied since the notes were taken, so they are tested first. The
        // positions must match exactly: even the smallest step is a fault.
        if (unit && unit->IsRunning() && unit->Position() != position) {
            Fault("{} walks behind a pausing panel", unit->Object().name);
        }
    }
    for (const auto& [tower, beats] : haltedTowers) {
        if (tower && tower->BeatCount() != beats) Fault("{} beats behind a pausing panel", tower->Object().name);
    }
}

void MatchWatch::CheckWayToResume() {
    // Looking costs more than a frame does, so it waits until the answer could matter.
    if ((trappedSeconds += DeltaTime()) < kLongestTrap / 2) return;
    if (CanResume()) trappedSeconds = 0;
    if (trappedSeconds > kLongestTrap) Fault("the match is paused, and nothing on the screen resumes it");
}

}  // namespace Playtest
