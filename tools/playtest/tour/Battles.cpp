/*
 * Plays matches with the "good" player and keeps pictures and sound of them. Each picture or
 * battle recording gets its own `Session`, which `Arrive` prepares and launches; the player then
 * plays until a condition holds, and a `Photographer` or a `Mixer` captures the moment. The two
 * tunes are mixed without a session. All sound ends in `Record`, which measures it and writes it
 * out.
 */
#include "game/kit/GameplayPause.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "playtest/tour/Photographer.h"
#include "playtest/tour/Tour.h"

#include <cmath>

namespace Playtest::Tour {
namespace {

int ArenaCount() { return int(ShippedContent().levels.LevelPrefabMap.size()); }

void Arrive(Session& session, int arena) {
    // Stored first, because the launch starts from what is stored.
    session.StoreProgress(arena, session.GemsBefore(arena));
    session.Launch();
}

/// Until the field is built up, and a crowd has come far enough to be fought. A match that ends first ends there.
void PlayIntoTheThickOfIt(Session& session, Player& player) {
    constexpr int kCrowd = 6;
    constexpr double kMarch = 7;
    // Whole numbers, rounded down: of 20 waves, the one with index 13.
    const int lateWave = Sight::CurrentArena(session.content).waves.GetWaveCount() * 2 / 3;
    double lastLull = 0;
    player.PlayUntil([&] {
        // Moves up to the present while there is no match, the wave is too early or the field is
        // empty. The difference below is thus the unbroken time for which enemies have been out.
        if (!Sight::IsInMatch() || Sight::WaveIndex() < lateWave || Sight::EnemyCount() == 0) lastLull = Sight::Now();
        return Sight::Now() - lastLull > kMarch && Sight::EnemyCount() >= kCrowd && !GameplayPause::IsPaused() &&
               !Sight::Shows("SellTower") && !Sight::Shows("CloseUpgrades");
    });
}

/// Sixteen bits, mono.
void WriteWave(const std::string& path, std::span<const float> samples) {
    std::string bytes;
    // Lowest byte first, as the format wants: 300 in two bytes becomes 44, 1.
    const auto put = [&bytes](std::size_t value, int size) {
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> 8 * byte);
    };
    bytes += "RIFF";
    // The size of all that follows this field: 100 samples give 236, in a file of 244 bytes.
    put(36 + samples.size() * 2, 4);
    bytes += "WAVEfmt ";
    constexpr std::pair<int, int> kFormat[] = {{16, 4}, {1, 2}, {1, 2}, {kSampleRate, 4}, {kSampleRate * 2, 4},
                                               {2, 2},  {16, 2}};
    for (const auto& [value, size] : kFormat) put(value, size);
    bytes += "data";
    put(samples.size() * 2, 4);
    // A negative sample wraps round when it becomes unsigned, and its two low bytes are then the
    // right ones: -0.5 gives -16384, stored as 0, 192. Samples must stay within -1 and 1, which
    // `Record` sees to.
    for (const float sample : samples) put(std::lround(sample * 32767), 2);
    Files::Write(path, bytes);
}

void Record(const std::string& path, std::span<const float> samples) {
    double energy = 0;
    float peak = 0;
    for (const float sample : samples) {
        energy += sample * sample;
        peak = std::max(peak, std::abs(sample));
    }
    // Thrown before anything is written, so a clipped recording leaves no new file.
    if (peak >= 1) throw std::runtime_error{path + " clips"};
    WriteWave(path, samples);
    // The average comes from squared samples, hence the factor 10 where the peak has 20. A peak of
    // 0.5 prints as -6.0 dB.
    fmt::print("{}  {:.1f} s, peak {:.1f} dB, average {:.1f} dB\n", path, double(samples.size()) / kSampleRate,
               20 * std::log10(peak), 10 * std::log10(energy / double(samples.size())));
}

void RecordTune(const std::string& path, const AudioClip& tune) {
    Mixer mixer;
    mixer.Play(tune, {.loop = true, .group = MixerGroup::Music});
    const std::size_t seam = tune.Samples().size();
    // Room for two rounds, so that the place where the tune starts again lies in the middle.
    std::vector<float> samples(2 * seam);
    mixer.Mix(samples);
    Record(path, samples);
    fmt::print("    the step across its seam is {:.4f}\n", std::abs(samples[seam] - samples[seam - 1]));
}

void RecordBattle(const std::string& path) {
    constexpr std::size_t kLength = 30 * kSampleRate;
    // Declared before the session so as to outlive it, since the frame listener below appends to
    // it by reference.
    std::vector<float> samples;
    Session session;
    Arrive(session, ArenaCount());
    Mixer& mixer = Services::Provide<Mixer>();
    Service<World>().drawDue.Add([&] {
        // As many samples as the frame lasted in game time, so the sound keeps pace with the match
        // however fast the frames are run.
        const auto count = std::size_t(std::lround(DeltaTime() * kSampleRate));
        samples.resize(samples.size() + count);
        mixer.Mix(std::span{samples}.last(count));
    });
    const auto player = MakePlayer("good", session);
    PlayIntoTheThickOfIt(session, *player);
    // Drops the sound of the build-up. The mixer itself runs on, so the recording begins in the
    // midst of the battle.
    samples.clear();
    // Checked against whole frames, so the recording may run slightly over.
    player->PlayUntil([&] { return samples.size() >= kLength; });
    Record(path, samples);
}

}  // namespace

void PhotographArenas(const std::string& directory) {
    const auto photograph = [&directory](int arena, WindowlessOptions options, std::string_view suffix) {
        Session session{options};
        Arrive(session, arena);
        PlayIntoTheThickOfIt(session, *MakePlayer("good", session));
        Photographer{directory + "/arena-"}.Take(fmt::format("{:02}{}", arena, suffix));
    };
    for (int arena = 1; arena <= ArenaCount(); ++arena) photograph(arena, {}, "");
    // The last arena once more, on a tall screen.
    photograph(ArenaCount(), {.screenSize = {1080, 2400}}, "-1080x2400");
}

// The session is given only `screenSize`; `windowSize` serves to name the pictures.
void PhotographFraming(const std::string& directory, Vec2i windowSize, Vec2i screenSize) {
    // Long enough for the first towers to stand and the first enemies to be on their way.
    constexpr float kIntoTheMatch = 25;
    for (int arena = 1; arena <= ArenaCount(); ++arena) {
        Session session{{.screenSize = screenSize}};
        Arrive(session, arena);
        const auto player = MakePlayer("good", session);
        // Below 0 until the match has begun, so that time spent in the menu does not count.
        double start = -1;
        player->PlayUntil([&] {
            if (!Sight::IsInMatch()) return false;
            if (start < 0) start = Sight::Now();
            return Sight::Now() - start > kIntoTheMatch && !GameplayPause::IsPaused();
        });
        Photographer{fmt::format("{}/{}x{}-arena-", directory, windowSize.x, windowSize.y)}.Take(
            fmt::format("{:02}", arena));
    }
}

void RecordSound(const std::string& directory) {
    RecordTune(directory + "/menu-tune.wav", ShippedContent().sounds.menuMusic);
    RecordTune(directory + "/battle-tune.wav", ShippedContent().sounds.gameMusic);
    RecordBattle(directory + "/battle.wav");
}

}  // namespace Playtest::Tour
