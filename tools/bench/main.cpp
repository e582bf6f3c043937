// orvane-bench: times the frames of a large battle, up to the finished draw list, and prints one line of JSON.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "bench/arena.h"
#include "drive/driver.h"
#include "platform/base/log.h"
#include "platform/engine/render/stage.h"

using namespace Orvane;

namespace {

// Long enough for every pool to fill. The pools grow most after the heroes' area skills have felled hundreds at once,
// and on the largest map the heaviest of them falls some thirty seconds in, so the warm-up takes fifty seconds.
constexpr int kWarmUpFrames = 3000;

thread_local long allocations = 0;

// One line for each timed frame, in order, so that slow frames can be set beside what happened in them.
void WriteFrames(const std::string& path, const std::vector<double>& milliseconds, const std::vector<int>& unitsAlive,
                 const std::vector<long>& allocated) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return Log::Error("Can not write '{0}'.", path);
    std::fprintf(file, "frame ms units allocations\n");
    for (std::size_t frame = 0; frame < milliseconds.size(); ++frame)
        std::fprintf(file, "%zu %.3f %d %ld\n", frame, milliseconds[frame], unitsAlive[frame], allocated[frame]);
    std::fclose(file);
}

void Measure(Options options, int units, int frames, const std::string& timesPath) {
    Drive::Driver driver(std::move(options));
    Bench::Arena arena(driver, units);
    const auto runFrame = [&] {
        arena.Sustain();
        driver.Frame();
        return Stage::Draw().DrawCalls();
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) runFrame();

    std::vector<double> milliseconds(frames);
    std::vector<int> unitsAlive(frames);
    std::vector<long> allocated(frames);
    int drawCalls = 0;
    const long hitsBefore = arena.HitsSoFar(), allocationsBefore = allocations;
    for (int frame = 0; frame < frames; ++frame) {
        const long allocationsSoFar = allocations;
        const auto start = std::chrono::steady_clock::now();
        drawCalls = std::max(drawCalls, runFrame());
        milliseconds[frame] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        allocated[frame] = allocations - allocationsSoFar;
        unitsAlive[frame] = arena.UnitsAlive();
    }
    if (!timesPath.empty()) WriteFrames(timesPath, milliseconds, unitsAlive, allocated);
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf(
        "{\"units\": %.0f, \"hits_per_second\": %.0f, \"frame_ms_median\": %.3f, \"frame_ms_p99\": %.3f, "
        "\"draw_calls\": %d, \"allocations_per_frame\": %.2f}\n",
        std::accumulate(unitsAlive.begin(), unitsAlive.end(), 0.0) / frames,
        static_cast<double>(arena.HitsSoFar() - hitsBefore) / frames / Drive::Driver::kFrame, milliseconds[frames / 2],
        milliseconds[frames * 99 / 100], drawCalls, static_cast<double>(allocations - allocationsBefore) / frames);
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
    int units = 2000, frames = 1200;
    std::string timesPath;
    CLI::App commandLine("Times the frames of a battle of twelve armies.");
    commandLine.add_option("--units", units, "Units in all")->check(CLI::Range(180, 20'000));
    commandLine.add_option("--frames", frames, "Frames to time")->check(CLI::Range(1, 1'000'000));
    commandLine.add_option("--times", timesPath, "Writes each timed frame's milliseconds, units and allocations here");
    CLI11_PARSE(commandLine, argc, argv);

    Options options;
    options.assetsFolder = DefaultAssetsFolder();
    options.dataFolder = std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX";
    if (!mkdtemp(options.dataFolder.data())) return 1;
    try {
        Measure(options, units, frames, timesPath);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    std::filesystem::remove_all(options.dataFolder);
    return Log::ErrorCount() > 0;
}
