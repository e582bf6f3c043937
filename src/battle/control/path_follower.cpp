/*
 * Walks an object along a list of corners, frame by frame. Each frame first looks for a new path
 * if the destination has changed, then works out position and direction, writes both to the object
 * and reports the arrival. The facing variant replaces just the turning and the arrival, so the
 * walk itself is the same for both.
 */
#include "battle/control/path_follower.h"

#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(LinearPathFollower);
ORVANE_COMPONENT(FacingPathFollower);

void LinearPathFollower::Read(Fields& fields) {
    fields.Read("speed", speed);
    if (Vector2 point; fields.Read("destination", point)) destination = point;
    fields.Read("repathRate", repathRate);
    fields.Read("canSearch", canSearch);
    fields.Read("canMove", canMove);
}

// A direct call skips the canSearch test and the wait, and starts the wait anew.
void LinearPathFollower::SearchPath() {
    if (!destination) return;
    searchedFor_ = destination;
    untilSearch_ = repathRate;
    SetPath({*destination});
}

void LinearPathFollower::SetPath(std::vector<Vector2> corners) {
    path_ = std::move(corners);
    next_ = 0;
}

bool LinearPathFollower::ShouldRecalculatePath() const {
    return canSearch && untilSearch_ <= 0 && destination != searchedFor_;
}

void LinearPathFollower::OnFrame(float seconds) {
    untilSearch_ -= seconds;
    if (ShouldRecalculatePath()) SearchPath();
    if (!canMove) return;

    const bool wasOnTheWay = HasPath();
    Vector2 direction;
    // A stopped follower gets zero seconds: it keeps its place and rotation but is still written
    // each frame, whereas without canMove the object is not touched.
    const Vector2 position = NextPosition(isStopped ? 0 : seconds, direction);
    FinalizeMovement(position, NextRotation(direction));
    // Reports the arrival once, in the frame that uses up the last corner; later frames start
    // without a path.
    if (wasOnTheWay && !HasPath()) OnTargetReached();
}

Vector2 LinearPathFollower::NextPosition(float seconds, Vector2& direction) {
    Vector2 position = Object().Position();
    // What is left of the stride carries over a corner, so speed stays even. At speed 3, half a
    // second gives 1.5: a corner 1 away is passed and 0.5 is walked on the next leg. A corner
    // reached exactly counts as passed.
    for (float stride = speed * seconds; HasPath() && stride > 0; ++next_) {
        const Vector2 leg = path_[next_] - position;
        if (!leg.IsZero()) direction = leg.Normalized();
        if (leg.Length() > stride) return position + direction * stride;
        stride -= leg.Length();
        position = path_[next_];
    }
    return position;
}

Vector3 LinearPathFollower::NextRotation(Vector2 direction) {
    return direction.IsZero() ? Object().Rotation() : Vector3{0, 0, SignedAngle({1, 0}, direction)};
}

void LinearPathFollower::FinalizeMovement(Vector2 position, Vector3 rotation) {
    Object().SetPosition(position);
    Object().SetRotation(rotation);
}

Vector3 FacingPathFollower::NextRotation(Vector2 direction) {
    simulatedRotation = Object().Rotation();
    if (direction.IsZero()) return simulatedRotation;
    // Straight up or down counts as left, the way the sprite is drawn.
    return {0, direction.x > 0 ? 180.f : 0.f, 0};
}

void FacingPathFollower::OnTargetReached() {
    // A copy, since the action may set the next one.
    if (const std::function<void()> action = onPathEnd) action();
}

}  // namespace Orvane
