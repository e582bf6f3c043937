/*
 * Records what the engine plays and measures it. Ear shares a buffer with the loopback device,
 * which fills it while frames run; Take splits the buffer into two sides and empties it. The
 * measures then work on those two vectors, which must be equally long.
 */
#include "support/ear.h"

#include <numeric>

#include "platform/engine/audio/audio.h"
#include "platform/host/audio_devices.h"
#include "support/engine_test.h"

namespace Orvane::Test {
namespace {

float RootMeanSquare(const std::vector<float>& samples) {
    // The start value 0.0 makes the sum a double, which keeps precision over long recordings.
    const double sum = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / samples.size()));
}

}  // namespace

// Equals the root mean square over both sides: 0.5 on each gives 0.5, while 0.5 on the left alone
// gives about 0.35.
float Heard::Level() const { return std::hypot(LeftLevel(), RightLevel()) / std::sqrt(2.f); }
float Heard::LeftLevel() const { return RootMeanSquare(left); }
float Heard::RightLevel() const { return RootMeanSquare(right); }

float Heard::Peak() const {
    float peak = 0;
    for (std::size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

float Heard::LargestStep() const {
    float step = 0;
    for (std::size_t i = 1; i < left.size(); ++i)
        step = std::max({step, std::abs(left[i] - left[i - 1]), std::abs(right[i] - right[i - 1])});
    return step;
}

float Heard::Frequency() const {
    int rises = 0;
    // Counts upward zero crossings of the summed sides, one for each cycle: 88 in 0.2 seconds
    // means 440 hertz. One crossing more or less shifts that result by 5 hertz.
    for (std::size_t i = 1; i < left.size(); ++i) rises += left[i - 1] + right[i - 1] < 0 && left[i] + right[i] >= 0;
    return static_cast<float>(rises) * kLoopbackRate / left.size();
}

Ear::Ear() : samples_(std::make_shared<std::vector<float>>()) {
    Audio& audio = Service<Audio>();
    audio.SetDevice(nullptr);
    audio.SetDevice(OpenLoopback(samples_));
}

Heard Ear::Listen(float seconds) {
    // Drops what earlier frames left, so the result covers these frames alone.
    samples_->clear();
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) Engine::Current().RunFrame(kFrame);
    return Take();
}

Heard Ear::ListenSettled(float seconds) {
    Listen(3 * kFrame);
    return Listen(seconds);
}

Heard Ear::Take() {
    Heard heard;
    // Samples alternate between the sides, with the left at even indexes.
    for (std::size_t i = 0; i < samples_->size(); ++i) (i % 2 ? heard.right : heard.left).push_back((*samples_)[i]);
    samples_->clear();
    return heard;
}

}  // namespace Orvane::Test
