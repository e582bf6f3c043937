/*
 * Turns a share of time into a share of change with one formula for each Ease, and reads an Ease
 * from content by its name.
 */
#include "platform/engine/ease.h"

#include "platform/base/data_node.h"

namespace Orvane {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Negative until t passes about 0.63, which is the pull backwards: t = 0.5 gives 0.25 *
    // (1.35079 - 1.70158), about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller hops, each an arc of the same parabola.
float OutBounce(float t) {
    // In this scale the landings are at x = 1, 2, 2.5 and 2.75, where neighbouring arcs both give
    // 1, so the curve has no jumps. t = 0.5 gives x = 1.375 and 0.015625 + 0.75 = 0.765625.
    const float x = t * 2.75f;
    const auto arc = [x](float top, float height) { return (x - top) * (x - top) + height; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // Step gets its 1 only from here, and OutElastic, whose formula ends at about 1.0005, lands
    // exactly.
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * left * left * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
    }
    return t;
}

void Parse(const DataNode& node, Ease& ease) {
    // The position of a name is cast to the enum, so this list must keep the order of Ease:
    // "in-cubic" is at 5, as is InCubic.
    ease = static_cast<Ease>(ParseChoice(node, {"linear", "step", "in", "out", "in-out", "in-cubic", "out-cubic",
                                                "sine", "in-back", "out-back", "bounce", "elastic", "in-out-quart"}));
}

}  // namespace Orvane
