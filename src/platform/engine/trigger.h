#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/engine/cluster.h"
#include "platform/engine/component.h"

namespace Orvane {

// A shape on the plane that can be touched. One that `senses` tells the components of its own object, once a frame,
// which other shapes enter it, stay in it and leave it; a shape that is disabled or destroyed leaves too. Shapes that
// do not sense, such as the units' bodies, are never tested against one another.
//
// A sensor with a sensed tag hears only of shapes whose object has that tag (as the frame's step began), and costs
// nothing for the others, however many stand about it. One that changes what it hears, by its tag or by ceasing to
// sense, keeps what it touches: the next frame tells it that those it no longer hears have left.
class Trigger : public Component {
public:
    Vector2 offset;

    bool Senses() const { return senses_; }
    void SetSenses(bool senses);
    // Empty for every shape.
    const std::string& SensedTag() const { return sensedTag_; }
    void SetSensedTag(std::string tag);
    // The upright box around it in the world.
    Rect Bounds() const;

    void Read(Fields& fields) override;

protected:
    // A box with rounded corners: a circle has no half size, a box no radius.
    struct Shape {
        Vector2 halfSize;
        float radius = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class TriggerWorld;

    virtual Shape LocalShape() const = 0;

    bool senses_ = false;
    std::string sensedTag_;
    int place_ = -1, sensorPlace_ = -1, grid_ = -1;
    std::unique_ptr<ClusterSeat> cluster_;
    std::vector<Ref<Trigger>> touching_;
    unsigned long mark_ = 0;
};

class CircleTrigger : public Trigger {
public:
    float radius = 0.5f;

    void Read(Fields& fields) override;

private:
    Shape LocalShape() const override { return {{}, radius}; }
};

class BoxTrigger : public Trigger {
public:
    Vector2 size{1, 1};

    void Read(Fields& fields) override;

private:
    Shape LocalShape() const override { return {size / 2, 0}; }
};

// A line through some points that marks a boundary. Nothing touches it.
class EdgeOutline : public Component {
public:
    std::vector<Vector2> points;

    void Read(Fields& fields) override;
};

}  // namespace Orvane
