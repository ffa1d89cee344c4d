#include "platform/storage/Files.h"
#include "playtest/Commands.h"
#include "playtest/Fault.h"
#include "playtest/Mutator.h"
#include "playtest/PlayOn.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace Playtest {
namespace {

/// Reading is cheap and playing is not, so many inputs are read for each that is played.
constexpr int kMostReadsForAPlay = 120;
/// An input of this many bytes is played at once: it would be slow to change further.
constexpr std::size_t kLargeInput = 30'000;

/// Damages one store over and over. The input in hand is always on disk, so that even a crash leaves it behind.
class FuzzRun {
public:
    FuzzRun(Store inStore, int seed)
        : inputFile(std::filesystem::temp_directory_path() /
                    fmt::format("valdrost-{}-{}.input", NameOf(inStore), seed)),
          store(inStore),
          mutator(seed),
          random(~std::uint64_t(seed)) {}

    void PlayRound() {
        const std::string input = Evolve();
        Keep(input);
        PlayOn(store, input, tally);
    }

    const std::string inputFile;
    int inputs = 0, accepted = 0;
    Tally tally;

private:
    /// Piles up the changes that the reader accepts. Now and then it gives an input that was refused.
    std::string Evolve() {
        Session session;
        session.Launch();
        std::string input = SampleOf(store), last;
        for (int reads = 1 + random.Below(kMostReadsForAPlay); reads > 0 && input.size() < kLargeInput; --reads) {
            last = mutator.Mutate(input);
            // Cuts and removals are always accepted, and would soon leave nothing to play with.
            if (Read(last) && (last.size() + 20 > input.size() || random.Below(8) == 0)) input = last;
        }
        return random.Below(8) == 0 ? last : input;
    }

    bool Read(const std::string& input) {
        Keep(input);
        ++inputs;
        const auto written = Reread(store, input);
        if (!written) return false;
        ++accepted;
        if (Reread(store, *written) != written) Fault("what the game writes back does not read the same");
        return true;
    }

    void Keep(const std::string& input) const { std::ofstream{inputFile, std::ios::binary} << input; }

    Store store;
    Mutator mutator;
    Random random;
};

}  // namespace

int RunFuzz(const Arguments& arguments) {
    const auto store = EnumFromName<Store>(arguments.words.front());
    if (!store) throw UsageError{"the targets are save, preferences and runes"};
    const int seed = arguments.Number("--seed").value_or(1), seconds = arguments.Number("--seconds").value_or(60);
    FuzzRun run{*store, seed};

    if (const auto file = arguments.Text("--input")) {
        PlayOn(*store, Files::Read(*file), run.tally);
    } else {
        fmt::print(stderr, "An input that finds a fault is left in {}\n", run.inputFile);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds{seconds};
        while (std::chrono::steady_clock::now() < end) run.PlayRound();
        std::filesystem::remove(run.inputFile);
    }
    fmt::print("{{\"target\":\"{}\",\"seed\":{},\"inputs\":{},\"accepted\":{},{}}}\n", NameOf(*store), seed, run.inputs,
               run.accepted, run.tally.ToJson());
    return 0;
}

}  // namespace Playtest
