#pragma once

namespace Orvane {

struct DataNode;

// How a change is spread over its time. Shared by tweens, frame animations and skeletons.
enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    InOutQuart
};

// 0 at t = 0 and 1 at t = 1; some overshoot in between.
float Eased(Ease ease, float t);

// In content: linear, step, in, out, in-out, in-cubic, out-cubic, sine, in-back, out-back, bounce, elastic,
// in-out-quart.
void Parse(const DataNode& node, Ease& ease);

}  // namespace Orvane
