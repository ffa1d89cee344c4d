/*
 * Runs the real game without a window and checks its music and effects, partly by asking the audio
 * sources whether they play and partly by mixing the sound and measuring its peak. The tests that
 * play something launch the game first, because the audio manager belongs to the running game.
 * Listen moves the game and the mixer on together, so fades and effects go on while it measures.
 */
#include "game/kit/AudioHandler.h"
#include "game/kit/AudioManager.h"
#include "support/GameTest.h"

namespace Orvane::Valdrost {
namespace {

using Helper::AudioManagement::AudioManager;

class Sound : public GameTest {
protected:
    static AudioSource& Track(std::string_view name) {
        return AudioManager::Instance()->Object().FindChild(name)->Get<AudioSource>();
    }

    /// The loudest sample of the next `seconds`.
    float Listen(float seconds) {
        float peak = 0;
        // Room for a sixtieth of a second, one buffer for each pass: 1.5 seconds make 90 passes.
        std::vector<float> samples(kSampleRate / 60);
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            host->RunFrames();
            Service<Mixer>().Mix(samples);
            for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }
};

TEST_F(Sound, QuickSwitchesLeaveExactlyTheLastTunePlaying) {
    Launch();
    for (const int framesBetween : {0, 1, 20}) {
        // Each round ends on battle, so all three expect the same result. From the second round
        // on, the first switch asks for the tune that is already playing.
        for (const bool toBattle : {true, false, true}) {
            AudioManager::Instance()->ChangeBGMSource(toBattle);
            host->RunFrames(framesBetween);
        }
        // The volume is compared with exactly 1, so the change of tune must be over by then.
        host->RunSeconds(2.6f);
        EXPECT_FALSE(Track("Menu music").IsPlaying());
        EXPECT_TRUE(Track("Battle music").IsPlaying());
        EXPECT_EQ(Track("Battle music").Volume(), 1);
    }
}

TEST_F(Sound, EveryTagIsHeardACrowdDoesNotClipAndMutedIsSilent) {
    Launch();
    Services::Provide<Mixer>();
    AudioManager& audio = *AudioManager::Instance();
    for (const std::string_view tag : AudioHandler::kAllTags) {
        audio.PlayWithTag(tag, false, 0, false);
        EXPECT_GT(Listen(1.5f), 0.05f) << tag;
    }

    audio.ChangeBGMSource(true);
    Listen(3);
    // No frame runs between the forty requests, so they all fall on the same moment, on top of the
    // battle music.
    for (int tower = 0; tower < 40; ++tower) audio.PlayWithTag("CANNON_SHOOT", false, 0, true);
    EXPECT_LT(Listen(1), 1);

    audio.MuteSounds = true;
    audio.PlayPauseBGM(true);
    // The result is dropped: this only gives what was already sounding a moment to end before
    // exact silence is demanded.
    Listen(0.1f);
    AudioHandler::PlayHealAudio();
    EXPECT_EQ(Listen(0.5f), 0);
    audio.PlayPauseBGM(false);
    EXPECT_GT(Listen(0.5f), 0.05f);
}

TEST_F(Sound, ATagUsesNoMoreSourcesThanItIsAllowed) {
    SoundEntry& tap = content.sounds.entries.front();
    const struct {
        int instances;
        bool canExpand;
        int playing;
    } cases[] = {{2, false, 2}, {2, true, 3}, {0, false, 0}};
    // Three plays each time: two fixed sources leave two playing, two that may expand become
    // three, and none that may not expand play nothing.
    for (const auto [instances, canExpand, playing] : cases) {
        tap.instanceCount = instances;
        tap.canExpand = canExpand;
        Launch();
        for (int play = 0; play < 3; ++play) AudioManager::Instance()->PlayWithTag(tap.tag, false, 0, false);
        const auto isPlaying = [](const auto& component) {
            // The cast gives null for components of other kinds, so they are not counted.
            const auto* source = dynamic_cast<AudioSource*>(component.get());
            return source && source->IsPlaying();
        };
        EXPECT_EQ(std::ranges::count_if(AudioManager::Instance()->Object().Components(), isPlaying), playing);
    }
}

TEST_F(Sound, TheTunesAreLongAndLoopWithoutAClick) {
    for (const AudioClip* tune : {&content.sounds.menuMusic, &content.sounds.gameMusic}) {
        EXPECT_GE(tune->Length(), 30);
        // When the clip loops, its first sample follows its last, and a jump between them would be
        // heard as a click.
        EXPECT_NEAR(tune->Samples().back(), tune->Samples().front(), 0.03f);
    }
}

}  // namespace
}  // namespace Orvane::Valdrost
