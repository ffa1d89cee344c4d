/*
 * Records a match played by a Monkey and plays its touches into new matches, to see whether the
 * same seed and input lead to the same state. RecordedMatch gathers touches from the input signals
 * until the world's draw signal closes the frame, and NoteFrame then stores them beside the state
 * they led to. Replay feeds such a recording back frame by frame, while the same signals note down
 * the new run for comparison.
 */
#include "game/units/enemies/EnemyManager.h"
#include "platform/core/Device.h"
#include "platform/scene/World.h"
#include "playtest/Monkey.h"
#include "playtest/PlayOn.h"
#include "playtest/Sight.h"
#include "playtest/Watchdog.h"

#include <gtest/gtest.h>

namespace Playtest {
namespace {

struct Touch {
    // Points to the Input method that causes the signal, so that a replay can send the touch in
    // the same way.
    void (Input::*change)(int, Vec2);
    Finger finger;
};

/// What went into a frame, and what had come of it when it was drawn.
struct Frame {
    float length;
    Vec2i screenSize;
    std::vector<Touch> touches;
    std::vector<float> state;
};

/// A match from a stored checkpoint, which notes down every frame.
class RecordedMatch : public Tracked {
public:
    // The stored files must be in place before the launch reads them. The signals are joined after
    // the match has opened, so a recording and its replay both begin at the same point.
    explicit RecordedMatch(std::uint64_t seed) : session({.seed = seed, .frameTime = 1.0f / 20}) {
        for (const Store store : {Store::Save, Store::Preferences}) WriteStored(session, store, SampleOf(store));
        session.Launch();
        tally.CountLaunch();
        session.OpenMatch();
        Note(Service<Input>().interfaceDown, &Input::Press);
        Note(Service<Input>().interfaceMoved, &Input::Move);
        Note(Service<Input>().interfaceUp, &Input::Release);
        Service<World>().drawDue.Add(Bind(*this, &RecordedMatch::NoteFrame));
    }

    /// How many of the frames come out as they did before, to the last bit.
    std::size_t Replay(const std::vector<Frame>& recording) {
        for (const Frame& frame : recording) {
            // Screen size and touches go in before the frame runs, since the recorded state
            // already includes their effect.
            Service<Device>().screenSize = frame.screenSize;
            for (const auto& [change, finger] : frame.touches) (Service<Input>().*change)(finger.id, finger.position);
            Service<World>().RunFrame(frame.length);
            // The frame just noted is the first to differ and does not count: if the tenth
            // differs, the result is 9.
            if (frames.back().state != frame.state) return frames.size() - 1;
        }
        return frames.size();
    }

    Session session;
    Tally tally;
    std::vector<Frame> frames;

private:
    void Note(Signal<const Finger&>& signal, decltype(Touch::change) change) {
        signal.Add(Bind(*this, [this, change](const Finger& finger) { touches.push_back({change, finger}); }));
    }

    void NoteFrame() {
        // Coins and gems come first, then three numbers for each enemy and three for each tower.
        // Vectors compare in order, so the same enemies listed in another order count as a
        // difference too.
        std::vector<float> state{float(Sight::Coins()), float(Sight::Gems())};
        if (const auto* registry = Enemy::EnemyManager::Instance()) {
            for (const auto& enemy : registry->GetAllEnemies()) {
                if (!enemy) continue;
                state.insert(state.end(),
                             {enemy->Position().x, enemy->Position().z, enemy->CombatHandler().GetHealth()});
            }
            for (const TowerBase* tower : Sight::Towers()) {
                state.insert(state.end(), {tower->Position().x, tower->Position().z, float(tower->BeatCount())});
            }
        }
        // The exchange moves the touches into this frame and leaves an empty list for the next.
        frames.push_back({DeltaTime(), Service<Device>().screenSize, std::exchange(touches, {}), state});
    }

    std::vector<Touch> touches;
};

/// Leaves holes of every size in the heap, so that what is made next lies in another order.
std::vector<std::string> ScatterHeap() {
    Random random;
    std::vector<std::string> blocks;
    while (blocks.size() < 40'000) blocks.emplace_back(random.Below(1500), ' ');
    random.Shuffle(blocks);
    // Dropping half of the shuffled blocks frees memory in scattered places. The caller has to
    // hold on to the rest, or the holes would close up.
    blocks.resize(blocks.size() / 2);
    return blocks;
}

TEST(Repeat, OneSeedAndOneListOfTouchesGiveOneMatch) {
    std::vector<Frame> recording;
    {
        // The scope ends this session before a replay starts its own. The match and the Monkey
        // have separate seeds; the replay needs just the match's, as the touches are in the
        // recording.
        RecordedMatch match{7};
        Monkey{match.session, 1}.Play(100);
        // Makes sure that enough happened for the comparison to mean something.
        EXPECT_GT(match.tally.placements, 3);
        EXPECT_GT(match.tally.waves, 0);
        recording = match.frames;
    }
    EXPECT_EQ(RecordedMatch{7}.Replay(recording), recording.size());
    const auto clutter = ScatterHeap();
    // Now objects lie elsewhere in memory, so a result that hung on the order of addresses would
    // show up here.
    EXPECT_EQ(RecordedMatch{7}.Replay(recording), recording.size());
    // Another seed must part from the recording somewhere, which proves that the comparison can
    // tell matches apart.
    EXPECT_LT(RecordedMatch{8}.Replay(recording), recording.size());
}

}  // namespace
}  // namespace Playtest
