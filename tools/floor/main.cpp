// orvane-floor: the least work that a frame of N fighting units can be, on flat arrays and one core: find the nearest
// enemy, step, pose eight bones, sort by depth, emit six quads. The bench's figures are read against it.
// Prints the median milliseconds of a frame. Usage: orvane-floor [UNITS]
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

// Twelve armies are laid out in pairs, then 600 simulated frames are run and timed one by one. A
// frame moves the units in index order, sorts a separate list of indices by depth, and writes
// vertices through that list, so the units themselves never change place and their army can be
// read from their index. Nothing is drawn; the vertices only land in a buffer that each frame
// overwrites.
struct Unit { float x, y, phase, health; };
struct Bone { float cos, sin, x, y; };
struct Vertex { float x, y, u, v; unsigned color; };

int main(int argc, char** argv) {
    constexpr int kArmies = 12, kBones = 8, kQuads = 6, kFrames = 600;
    constexpr float kStep = 1.f / 60;
    int inAll = 2000;
    CLI::App commandLine("Prints the median milliseconds of the least work that a frame of so many units can be.");
    // The bench's range: the floor is only read against it.
    commandLine.add_option("UNITS", inAll, "Units in all, in twelve armies")->check(CLI::Range(180, 20'000));
    CLI11_PARSE(commandLine, argc, argv);
    // Rounds down to equal armies: 2000 gives 166 in each and 1992 in all.
    const int perArmy = inAll / kArmies, count = perArmy * kArmies;

    std::mt19937 random(1);
    std::uniform_real_distribution<float> scatter(-5, 5);
    std::vector<Unit> units(count);
    for (int i = 0; i < count; ++i) {
        const int army = i / perArmy;
        // Partners stand 8 apart and pairs 30 apart: army 4 centres on x = 60, army 5 on 68.
        units[i] = {army / 2 * 30.f + army % 2 * 8 + scatter(random), scatter(random), scatter(random) + 5, 1e6f};
    }
    std::vector<int> order(count), target(count);
    std::iota(order.begin(), order.end(), 0);
    std::vector<Vertex> vertices(count * kQuads * 4);
    std::vector<double> times;
    double sink = 0;

    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            Unit& unit = units[i];
            // Frame 0 must search for everyone, since later frames reuse the stored target until a
            // unit's turn comes round.
            if ((i + frame) % 4 == 0 || frame == 0) {  // a quarter of the units search in any frame
                // Flipping the lowest bit pairs armies 0 and 1, 2 and 3, and so on; this needs an
                // even kArmies.
                const int first = (i / perArmy ^ 1) * perArmy;
                float best = 1e30f;
                for (int j = first; j < first + perArmy; ++j) {
                    const float dx = units[j].x - unit.x, dy = units[j].y - unit.y, d = dx * dx + dy * dy;
                    if (d < best) best = d, target[i] = j;
                }
            }
            Unit& enemy = units[target[i]];
            const float dx = enemy.x - unit.x, dy = enemy.y - unit.y, d = std::sqrt(dx * dx + dy * dy);
            // The bound also keeps the division away from a zero distance.
            if (d > 1) unit.x += dx / d * 2 * kStep, unit.y += dy / d * 2 * kStep;
            else enemy.health -= 1;
            unit.phase += kStep;
        }
        // The order carries over from the last frame, so it starts out nearly sorted.
        std::sort(order.begin(), order.end(), [&](int a, int b) { return units[a].y > units[b].y; });
        Vertex* out = vertices.data();
        for (int i : order) {
            const Unit& unit = units[i];
            const float key = unit.phase - std::floor(unit.phase);
            Bone bones[kBones] = {{1, 0, unit.x, unit.y}};
            for (int b = 1; b < kBones; ++b) {
                // The parent's index is always lower, so it is already posed: bones 2 and 3 hang
                // from 1, 6 and 7 from 3.
                const Bone& parent = bones[b / 2];
                const float angle = key * 0.1f * b, c = std::cos(angle), s = std::sin(angle);
                bones[b] = {parent.cos * c - parent.sin * s, parent.sin * c + parent.cos * s,
                            parent.x + parent.cos * 0.2f, parent.y + parent.sin * 0.2f};
            }
            for (int q = 0; q < kQuads; ++q)
                for (int corner = 0; corner < 4; ++corner) {
                    // Quads take the last six bones, 2 to 7.
                    const Bone& bone = bones[q + kBones - kQuads];
                    const float u = corner & 1, v = corner >> 1;
                    *out++ = {bone.x + bone.cos * u - bone.sin * v, bone.y + bone.sin * u + bone.cos * v, u, v, ~0u};
                }
        }
        // Feeds the results into the exit code, so that the compiler can't discard the work.
        sink += vertices[frame % vertices.size()].x + units[0].health;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The median keeps frame 0, with its full search, from skewing the figure.
    std::nth_element(times.begin(), times.begin() + kFrames / 2, times.end());
    std::printf("%.4f\n", times[kFrames / 2]);
    return std::isfinite(sink) ? 0 : 1;
}
