#pragma once

#include <memory>
#include <vector>

namespace Orvane::Test {

// A stretch of what the speakers would have played.
struct Heard {
    std::vector<float> left, right;

    // Root mean squares: of both sides, and of each.
    float Level() const;
    float LeftLevel() const;
    float RightLevel() const;
    float Peak() const;
    // The largest jump from one sample to the next; a click is a large one.
    float LargestStep() const;
    // Of a pure tone, in hertz.
    float Frequency() const;
};

// Hears the running game through the loopback device. It hears the sounds that start after it is made.
class Ear {
public:
    Ear();

    // Runs that many seconds of frames, and gives what they sounded like.
    Heard Listen(float seconds);
    // The same, after a moment in which changes of volume settle.
    Heard ListenSettled(float seconds = 0.2f);
    // All since the last time, for a test that runs the frames itself.
    Heard Take();

private:
    std::shared_ptr<std::vector<float>> samples_;
};

}  // namespace Orvane::Test
