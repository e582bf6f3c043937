#pragma once

#include <string>

#include "support/ear.h"
#include "support/engine_test.h"

namespace Orvane::Test {

// An engine with an ear, whose only assets are the pure tones that the test asks for.
class ToneTest : public EngineTest {
protected:
    ToneTest();

    // The asset path of a sine wave at half of full scale.
    std::string Tone(int hertz, float seconds, int channels = 1);

    std::optional<Ear> ear;
};

}  // namespace Orvane::Test
