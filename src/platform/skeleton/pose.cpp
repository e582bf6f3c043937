/*
 * Turns the entries of the tracks into a transform, colour and attachment for each slot, and does
 * so ahead of time for whole animations. ComputePose animates a slot in its parent's space and
 * then joins it to the parent's finished pose, so parents must come before their children.
 * BakePoses runs the same code at fixed times and keeps the drawn slots in draw order, the layout
 * that SkeletonData::BakedPose reads.
 */
#include "platform/skeleton/pose.h"

#include <limits>

#include "platform/engine/render/sprite.h"

namespace Orvane {

namespace {

using Property = SkeletonCurve::Property;

// A slot relative to its parent.
struct LocalPose {
    Vector2 position;
    float angle;
    Vector2 scale;
    Color color;
    int attachment;
};

// The curve needs at least one key, with the keys in order of time. Before the first key its value
// holds, and after the last key that one's. Between a 0 at time 1 and a 10 at time 3, time 1.5 is
// a quarter of the way, so a linear ease gives 2.5.
Color ValueAt(const SkeletonCurve& curve, float time) {
    const auto& keys = curve.keys;
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const auto& last = *(next - 1);
    // An attachment is an index, which cannot be blended, so it holds until the next key.
    if (next == keys.end() || curve.property == Property::Attachment) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

// Moves and turns add to the slot at rest and scales multiply it, while colour, alpha and
// attachment replace what was there. A Color curve applied after an Alpha curve therefore
// overwrites its alpha.
void Apply(Property property, Color value, LocalPose& pose) {
    switch (property) {
        case Property::Position: pose.position += {value.r, value.g}; break;
        case Property::X: pose.position.x += value.r; break;
        case Property::Y: pose.position.y += value.r; break;
        case Property::Angle: pose.angle += value.r; break;
        case Property::Scale: pose.scale = pose.scale * Vector2{value.r, value.g}; break;
        case Property::ScaleX: pose.scale.x *= value.r; break;
        case Property::ScaleY: pose.scale.y *= value.r; break;
        case Property::Color: pose.color = value; break;
        case Property::Alpha: pose.color.a = value.r; break;
        case Property::Attachment: pose.attachment = static_cast<int>(value.r); break;
    }
}

// A late copy starts from the end of the animation, so that loops stay seamless.
float LaggedTime(const TrackEntry& entry, float lag) {
    const float length = entry.animation->length;
    // With length 2, time 0.3 and lag 0.5 this gives 1.8; the remainder covers lags longer than a
    // whole round.
    return entry.time >= lag ? entry.time - lag : length - std::fmod(lag - entry.time, length);
}

LocalPose Animate(const SkeletonSlot& slot, std::span<const TrackEntry> entries) {
    LocalPose pose{slot.position, slot.angle, slot.scale, slot.color, slot.attachment};
    // The highest track with curves for the slot decides alone: properties that it leaves out come
    // from the slot at rest, not from a lower track.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto& curves = entry->animation->curves[slot.original];
        if (curves.empty()) continue;
        const float time = LaggedTime(*entry, slot.lag);
        for (const SkeletonCurve& curve : curves) Apply(curve.property, ValueAt(curve, time), pose);
        break;
    }
    return pose;
}

Rect BoundsOf(const SkeletonData& data, std::span<const PosedSlot> frames) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that if nothing is shown min stays above max and the result is an
    // empty Rect.
    Vector2 min{kFar, kFar}, max{-kFar, -kFar};
    for (const PosedSlot& posed : frames) {
        if (posed.attachment == SkeletonSlot::kNone) continue;
        // Every skin counts, so the bounds hold whichever one is worn.
        for (const SkeletonSkin& skin : data.skins) {
            const Sprite* sprite = skin.sprites[posed.attachment];
            if (!sprite) continue;
            const Rect box = posed.transform.Bounds(sprite->PixelRect());
            min = {std::min(min.x, box.x), std::min(min.y, box.y)};
            max = {std::max(max.x, box.Max().x), std::max(max.y, box.Max().y)};
        }
    }
    return min.x <= max.x ? Rect::Between(min, max) : Rect{};
}

void Bake(const SkeletonData& data, SkeletonAnimation& animation, std::vector<PosedSlot>& pose) {
    const std::size_t drawn = data.drawOrder.size();
    // The last frame stands for the very end, which is where an animation that does not loop comes to rest.
    const auto count = static_cast<std::size_t>(animation.length * SkeletonData::kBakedFramesPerSecond + 0.5f) + 1;
    // A length of 0.5 gives 61 frames, and a length of 0 gives one. BakedPose rounds in the same
    // way, so a time up to the length finds a frame.
    animation.frames.resize(count * drawn);
    for (std::size_t frame = 0; frame < count; ++frame) {
        const bool isLast = frame + 1 == count;
        const TrackEntry entry{&animation, isLast ? animation.length : frame / SkeletonData::kBakedFramesPerSecond};
        ComputePose(data, {&entry, 1}, pose);
        for (std::size_t place = 0; place < drawn; ++place)
            animation.frames[frame * drawn + place] = pose[data.drawOrder[place]];
    }
    // A slot that is never drawn never shows anything, so the drawn ones bound all.
    animation.bounds = BoundsOf(data, animation.frames);
}

}  // namespace

void ComputePose(const SkeletonData& data, std::span<const TrackEntry> entries, std::span<PosedSlot> pose) {
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        const SkeletonSlot& slot = data.slots[i];
        const LocalPose local = Animate(slot, entries);
        PosedSlot& posed = pose[i];
        posed.transform = Affine::From(local.position + slot.pivot, local.angle, local.scale);
        // Shifts the slot so that its pivot stays put. With position (10, 0) and pivot (4, 0),
        // half a turn leaves the joint at (14, 0) and takes the slot's origin to (18, 0).
        posed.transform.origin = posed.transform.Point(-slot.pivot);
        // Applied before the parent's transform, so the copy swings about the parent's origin.
        if (slot.swing != 0) posed.transform = Affine::From({}, slot.swing, {1, 1}) * posed.transform;
        posed.color = local.color;
        if (slot.parent != SkeletonSlot::kNone) {
            posed.transform = pose[slot.parent].transform * posed.transform;
            posed.color = posed.color * pose[slot.parent].color;
        }
        // Judged after the parent's colour is multiplied in, so a parent faded to nothing hides
        // its children too.
        posed.attachment = posed.color.a > 0 ? local.attachment : SkeletonSlot::kNone;
    }
}

void BakePoses(SkeletonData& data) {
    std::vector<PosedSlot> pose(data.slots.size());
    Bake(data, data.rest, pose);
    for (SkeletonAnimation& animation : data.animations) Bake(data, animation, pose);
}

}  // namespace Orvane
