/*
 * Checks a running game frame by frame and reports what is wrong through `Fault`. The constructor
 * subscribes to the frame signal and to two scene events; a loaded level starts a `MatchWatch` and
 * a scene request drops it, so match checks run only in between. Cheap checks run on every frame,
 * the walk over all objects and the reading of stored files at longer intervals.
 */
#include "playtest/Watchdog.h"

#include "platform/scene/World.h"
#include "playtest/Fault.h"
#include "playtest/Sight.h"
#include "playtest/Store.h"

namespace Playtest {
namespace {

/// Frames between the checks that take longer than a frame. Primes, so as not to fall in step with anything.
constexpr std::uint64_t kLookEvery = 23, kReadEvery = 601;
// In seconds of `DeltaTime`, counted afresh after each match.
constexpr float kLongestMenuVisit = 180;

void CheckPositions(const SceneObject& object) {
    // An inactive object hides its children from the check too.
    if (!object.IsActive()) return;
    // One sum covers all three, because an infinite or undefined part carries through to the
    // result.
    if (!IsFinite(object.LocalPosition() + object.LocalRotation() * object.LocalScale())) {
        Fault("the position of {} is not finite", object.name);
    }
    for (const auto& child : object.Children()) CheckPositions(*child);
}

}  // namespace

Watchdog::Watchdog(const Session& inSession) : session(inSession) {
    Service<World>().drawDue.Add(Bind(*this, &Watchdog::OnFrame));
    EventController::StartListening(EventID::EVENT_LEVEL_PREFAB_LOADED, Bind(*this, &Watchdog::OnLevelLoaded));
    EventController::StartListening(EventID::EVENT_LOAD_SCENE_REQUEST, Bind(*this, &Watchdog::OnSceneRequested));
}

void Watchdog::CheckStoredFiles() const {
    for (const Store store : EnumValues<Store>()) {
        const auto bytes = ReadStored(session, store);
        // A store that was never written is passed over.
        if (bytes && !Reread(store, *bytes)) Fault("the stored {} would not load", NameOf(store));
    }
}

void Watchdog::OnFrame() {
    if (!session.loggedErrors.empty()) Fault("an error was logged: {}", session.loggedErrors.front());
    if (Sight::Coins() < 0 || Sight::Gems() < 0) Fault("there are {} coins and {} gems", Sight::Coins(), Sight::Gems());
    if (match) match->Check();
    secondsWithoutMatch = match ? 0 : secondsWithoutMatch + DeltaTime();
    if (secondsWithoutMatch > kLongestMenuVisit) Fault("no match has begun for {} s", kLongestMenuVisit);

    const World& world = Service<World>();
    // The two intervals share no factor, so both checks meet only every 23 * 601 = 13823 frames.
    if (world.FrameCount() % kLookEvery == 0) {
        for (const auto& root : world.Roots()) CheckPositions(*root);
        render.Draw();
    }
    if (world.FrameCount() % kReadEvery == 0) CheckStoredFiles();
}

// Replaces any earlier watch, so nothing carries over from one match to the next.
void Watchdog::OnLevelLoaded() { match.emplace(Sight::CurrentArena(session.content)); }

}  // namespace Playtest
