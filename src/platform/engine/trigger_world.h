#pragma once

#include <array>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/engine/active_list.h"

namespace Orvane {

class Component;
class Trigger;

// Finds, once a frame, what touches each trigger that senses, and tells its object.
class TriggerWorld {
public:
    // A trigger's shape in the world.
    struct Body {
        Trigger* trigger;
        Vector2 centre, xAxis, halfSize;
        float radius;
        Rect bounds;
    };

    TriggerWorld();

    static Body Place(const Trigger& trigger);
    // A destroyed trigger leaves at once, since it will not be there to be named later.
    void Forget(Trigger& trigger);

    ActiveList<Trigger> triggers, sensors;

private:
    // The grid wraps around, so it serves a map of any size.
    static constexpr int kGridSide = 32;
    static constexpr float kCellSize = 4;
    static constexpr int kNone = -1;

    static int CellOf(float coordinate);
    static void Tell(Trigger& sensor, Trigger& other, void (Component::*callback)(Trigger&));

    void Update();
    void FillGrid();
    void FindContacts(const Body& sensor);
    void Report(Trigger& sensor);

    std::vector<Body> bodies_;
    std::array<int, kGridSide * kGridSide> firstInCell_{};
    std::vector<int> nextInCell_;
    std::vector<int> large_;  // too big to be found by the cell of their centre
    std::vector<int> contacts_;
    std::vector<Ref<Trigger>> before_;
    unsigned long mark_ = 0;
};

}  // namespace Orvane
