#pragma once

#include <span>
#include <string_view>

#include "platform/skeleton/animation_state.h"

namespace Orvane {

class DrawList;
class Fields;
struct Shading;

// One animated showing of a skeleton: what SkeletonRenderer, in the world, and SkeletonGraphic, on a canvas, have in
// common. Its clock runs while its component does; it is only posed when it is drawn or asked about.
//
// In a template: `skeleton` (a name), `skin`, `animation` (played from the start), `loop` (true), `timeScale`.
class SkeletonPlayer {
public:
    // At 0 the clock stands still and nothing is reported.
    float timeScale = 1;

    AnimationState& State() { return state_; }
    const AnimationState& State() const { return state_; }
    // State().SetAnimation on track 0.
    EntryHandlers& Play(std::string_view animation, bool loop = false) {
        return state_.SetAnimation(0, animation, loop);
    }

    // Null until it has been given some.
    const SkeletonData* Data() const { return state_.data_; }
    // Shows another skeleton, in the skin of the same name or else its first, and initialises anew.
    void SetData(const SkeletonData* data);
    // Clears the tracks and starts the template's animation again, if the skeleton has it. The state's handlers stay.
    void Initialize();

    // An unknown name is logged as an error and changes nothing.
    void SetSkin(std::string_view name);
    const SkeletonSkin* Skin() const { return skin_; }

    // SkeletonSlot::kNone when the skeleton lacks it.
    int FindSlot(std::string_view name) const { return Data() ? Data()->FindSlot(name) : SkeletonSlot::kNone; }
    // Where the slot's joint is now.
    Vector2 SlotWorldPosition(int slot) const;

    // Every slot as it is now. Valid until any skeleton is next posed.
    std::span<const PosedSlot> Pose() const;
    // The frame does this for every running skeleton.
    void Advance(float seconds) {
        if (timeScale > 0) state_.Advance(seconds * timeScale);
    }

protected:
    SkeletonPlayer() { state_.player_ = this; }
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    ~SkeletonPlayer() = default;

    // From the pixels of the drawing.
    virtual Affine SkeletonToWorld() const = 0;
    // What it shows may have changed its shape: other data, another animation, another track.
    virtual void Reshaped() {}

    // A pose by slot, as Pose() gives it.
    void DrawPose(DrawList& list, std::span<const PosedSlot> pose, const Affine& toScreen, Color color,
                  Shading shading) const;
    // A pose of the slots of drawOrder, in that order, as SkeletonData::BakedPose gives it.
    void DrawBakedPose(DrawList& list, std::span<const PosedSlot> pose, const Affine& toScreen, Color color,
                       Shading shading) const;
    void ReadSkeleton(Fields& fields);
    // For the component's OnEnable and OnDisable.
    void StartClock();
    void StopClock();

private:
    friend class AnimationState;

    template <class PosedAt>
    void DrawSlots(DrawList& list, PosedAt posedAt, const Affine& toScreen, Color color, Shading shading) const;

    AnimationState state_;
    const SkeletonSkin* skin_ = nullptr;
    int clockPlace_ = -1;
    bool startLoops_ = true;
    std::string startAnimation_;
};

}  // namespace Orvane
