// orvane-bench: times the frames of a large battle, up to the finished draw list, and prints one line of JSON.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "bench/arena.h"
#include "bench/match.h"
#include "drive/driver.h"
#include "platform/base/log.h"
#include "platform/engine/render/stage.h"

using namespace Orvane;

namespace {

// Long enough for every pool to fill. The pools grow most after the heroes' area skills have felled hundreds at once,
// and on the largest map the heaviest of them falls some thirty seconds in, so the warm-up takes fifty seconds.
constexpr int kWarmUpFrames = 3000;

thread_local long allocations = 0;

// What each timed frame cost, and what the battle did meanwhile.
class FrameTimes {
public:
    void Begin() {
        allocationsAtStart_ = allocations;
        start_ = std::chrono::steady_clock::now();
    }
    void End(int drawCalls, int unitsAlive) {
        milliseconds_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count());
        allocated_.push_back(allocations - allocationsAtStart_);
        unitsAlive_.push_back(unitsAlive);
        drawCalls_ = std::max(drawCalls_, drawCalls);
    }
    int Count() const { return static_cast<int>(milliseconds_.size()); }

    // One line for each timed frame, in order, so that slow frames can be set beside what happened in them.
    void Write(const std::string& path) const {
        std::FILE* file = std::fopen(path.c_str(), "w");
        if (!file) return Log::Error("Can not write '{0}'.", path);
        std::fprintf(file, "frame ms units allocations\n");
        for (int frame = 0; frame < Count(); ++frame)
            std::fprintf(file, "%d %.3f %d %ld\n", frame, milliseconds_[frame], unitsAlive_[frame], allocated_[frame]);
        std::fclose(file);
    }

    void Print(long hits) const {
        if (Count() == 0) return Log::Error("No frame was timed.");
        std::vector<double> sorted = milliseconds_;
        std::sort(sorted.begin(), sorted.end());
        const int frames = Count();
        std::printf(
            "{\"units\": %.0f, \"hits_per_second\": %.0f, \"frame_ms_median\": %.3f, \"frame_ms_p99\": %.3f, "
            "\"draw_calls\": %d, \"allocations_per_frame\": %.2f}\n",
            std::accumulate(unitsAlive_.begin(), unitsAlive_.end(), 0.0) / frames,
            static_cast<double>(hits) / frames / Drive::Driver::kFrame, sorted[frames / 2], sorted[frames * 99 / 100],
            drawCalls_, static_cast<double>(std::accumulate(allocated_.begin(), allocated_.end(), 0L)) / frames);
    }

private:
    std::chrono::steady_clock::time_point start_;
    long allocationsAtStart_ = 0;
    std::vector<double> milliseconds_;
    std::vector<int> unitsAlive_;
    std::vector<long> allocated_;
    int drawCalls_ = 0;
};

// Twelve armies that never end, after a warm-up; Sustain's top-ups are timed with the frame.
void MeasureArena(const Options& options, int units, int frames, const std::string& timesPath) {
    Drive::Driver driver(options);
    Bench::Arena arena(driver, units);
    const auto runFrame = [&] {
        arena.Sustain();
        driver.Frame();
        return Stage::Draw().DrawCalls();
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) runFrame();

    FrameTimes times;
    const long hitsBefore = arena.HitsSoFar();
    for (int frame = 0; frame < frames; ++frame) {
        times.Begin();
        const int drawCalls = runFrame();
        times.End(drawCalls, arena.UnitsAlive());
    }
    if (!timesPath.empty()) times.Write(timesPath);
    times.Print(arena.HitsSoFar() - hitsBefore);
}

// A real match from its first frame, as autoplay plays it, until it ends or so many frames are timed.
void MeasureMatch(const Options& options, const std::string& mapName, std::optional<int> frames,
                  const std::string& timesPath) {
    Bench::Match match(options, mapName);
    Log::Info("The match of seed {0}.", match.Seed());
    Drive::Driver& driver = match.GetDriver();
    FrameTimes times;
    const int limit = frames.value_or(std::numeric_limits<int>::max());
    const auto timing = [&] { return !match.IsOver() && times.Count() < limit; };
    bool timed = false;
    driver.beforeFrame = [&] {
        if ((timed = timing())) times.Begin();
    };
    driver.afterFrame = [&] {
        if (timed) times.End(Stage::Draw().DrawCalls(), match.UnitsAlive());
    };
    const long hitsBefore = match.HitsSoFar();
    // Autoplay decides a few times a second, so it may run a few frames past the last that is timed.
    while (timing()) match.Play(limit - times.Count());
    const long hits = match.HitsSoFar() - hitsBefore;
    driver.beforeFrame = driver.afterFrame = nullptr;
    if (!timesPath.empty()) times.Write(timesPath);
    times.Print(hits);
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main(int argc, char** argv) {
    int units = 2000;
    std::optional<int> frames;
    std::optional<std::uint64_t> seed;
    std::string mapName, timesPath;
    CLI::App commandLine(
        "Times the frames of a battle of twelve armies, or of a real match of the top division with --map or --seed.");
    commandLine.add_option("--units", units, "Units in all, in the battle of twelve armies")
        ->check(CLI::Range(180, 20'000));
    commandLine
        .add_option("--frames", frames, "Frames to time: 1200 in the battle of twelve armies, the whole match else")
        ->check(CLI::Range(1, 1'000'000));
    commandLine.add_option("--map", mapName, "Times a match on this map, from the first seed on that draws it");
    commandLine.add_option("--seed", seed, "Times the match of this seed");
    commandLine.add_option("--times", timesPath, "Writes each timed frame's milliseconds, units and allocations here");
    CLI11_PARSE(commandLine, argc, argv);

    Options options;
    options.assetsFolder = DefaultAssetsFolder();
    options.dataFolder = std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX";
    options.seed = seed;
    if (!mkdtemp(options.dataFolder.data())) return 1;
    try {
        if (seed || !mapName.empty())
            MeasureMatch(options, mapName, frames, timesPath);
        else
            MeasureArena(options, units, frames.value_or(1200), timesPath);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    std::filesystem::remove_all(options.dataFolder);
    return Log::ErrorCount() > 0;
}
