#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/engine/active_list.h"

namespace Orvane {

class Cluster;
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
        // False for one left out of this frame until something needs it: see MayWait.
        bool placed = true;
        // The grid in which, as the frame's step began, no shape came near it.
        int quietIn = -1;
    };

    TriggerWorld();

    static Body Place(const Trigger& trigger);
    // A destroyed trigger leaves at once, since it will not be there to be named later.
    void Forget(Trigger& trigger);
    // How many pairs of shapes the last frame measured against each other: what the grid failed to keep apart.
    int PairsTested() const { return pairsTested_; }
    // How many shapes of clusters the last frame left unplaced, as nothing that could touch them was near.
    int ShapesLeftWaiting() const;

private:
    friend class Trigger;

    // The shapes, or only those of one tag, sorted into square cells over the box that holds them this frame.
    struct Grid {
        std::string tag;      // empty for all of them
        int sensors = 0;      // running ones that look in it
        bool filled = false;  // this frame
        std::vector<int> firstInCell, nextInCell;
        std::vector<int> usedCells;  // the only ones not empty, so that emptying it costs what it holds
        std::vector<int> large;      // too big to be found by the cell of their centre
        Rect held;                   // around all that it holds
    };

    static constexpr float kCellSize = 4;
    // Beyond this many cells a side, the farthest shapes share the cells on the edge.
    static constexpr int kMostCells = 256;
    static constexpr int kNone = -1;

    static void Tell(Trigger& sensor, Trigger& other, void (Component::*callback)(Trigger&));

    // For the trigger's OnEnable and OnDisable.
    void Join(Trigger& trigger);
    void Leave(Trigger& trigger);
    // For a running trigger that senses anew, no longer, or another tag: it comes after the others, with what it
    // touches.
    void Rejoin(Trigger& trigger);
    // One that ceased to sense hears that what it touched has left.
    void ReportThoseThatCeased();
    // The grid that a sensor of that tag looks in; made when first asked for.
    int GridFor(std::string_view tag);
    void Update();
    void PlaceAll();
    // Whether the shape of one in a cluster can be left unplaced this frame unless its place in the cluster comes near
    // what it listens for: no grid that has sensors would hold it, and it listens for one tag alone, or does not sense
    // at all, and touches nothing yet.
    bool MayWait(const Trigger& trigger) const;
    // Places the waiting sensors that come near a shape of the tag that they listen for.
    void PlaceThoseNearTheirTag();
    bool IsNearAnyIn(const Rect& box, const Grid& grid) const;
    void Fill(Grid& grid);
    int Column(float x) const;
    int Row(float y) const;
    void FindContacts(const Body& sensor, const Grid& grid);
    void Report(Trigger& sensor);

    ActiveList<Trigger> triggers_, sensors_;
    std::vector<Body> bodies_;
    std::vector<int> waiting_;  // those that PlaceAll left unplaced
    std::vector<Grid> grids_;
    Vector2 origin_;
    int columns_ = 0, rows_ = 0;
    std::vector<int> contacts_;
    std::vector<Ref<Trigger>> before_;
    std::vector<Ref<Trigger>> ceased_;  // ceased to sense while touching something
    unsigned long mark_ = 0;
    int pairsTested_ = 0;
};

}  // namespace Orvane
