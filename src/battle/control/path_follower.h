#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/engine/component.h"

namespace Orvane {

// Moves its object at an even speed along straight legs, turned the way it goes. Nothing on a map stands in the way,
// so the path that it finds to a destination is the straight one; SetPath gives it any other.
class LinearPathFollower : public Component {
public:
    float speed = 3;
    // In the world. When it changes a new path is searched for, at most every `repathRate` seconds.
    std::optional<Vector2> destination;
    float repathRate = 0.5f;
    bool canSearch = true, canMove = true, isStopped = false;

    void SearchPath();
    // The corners to pass, in the world.
    void SetPath(std::vector<Vector2> corners);
    bool HasPath() const { return next_ < path_.size(); }

    void Read(Fields& fields) override;

protected:
    // `direction` is that of the leg being walked, and zero when there is none.
    virtual Vector3 NextRotation(Vector2 direction);
    virtual void OnTargetReached() {}

private:
    void OnFrame(float seconds) override;
    bool ShouldRecalculatePath() const;
    Vector2 NextPosition(float seconds, Vector2& direction);
    void FinalizeMovement(Vector2 position, Vector3 rotation);

    std::vector<Vector2> path_;
    std::size_t next_ = 0;
    std::optional<Vector2> searchedFor_;
    float untilSearch_ = 0;
};

// A follower for a sprite that is drawn facing left: it stays upright, and is mirrored while it goes right.
class FacingPathFollower final : public LinearPathFollower {
public:
    Vector3 simulatedRotation;
    std::function<void()> onPathEnd;

private:
    Vector3 NextRotation(Vector2 direction) override;
    void OnTargetReached() override;
};

}  // namespace Orvane
