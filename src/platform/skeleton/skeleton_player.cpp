/*
 * Plays one skeleton and draws it. Between StartClock and StopClock the engine's animation phase
 * advances the player's AnimationState, without posing anything. Pose gathers the current entry of
 * each track and lets ComputePose fill a buffer that all players share. DrawSlots turns a pose
 * into quads, and takes either a full pose, indexed by slot, or a baked one, indexed by place in
 * the draw order.
 */
#include "platform/skeleton/skeleton_player.h"

#include "platform/base/log.h"
#include "platform/engine/active_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/sprite.h"
#include "platform/skeleton/pose.h"

namespace Orvane {

namespace {

// Registers one callback for all players when the service is made. The callback holds `this` and
// is owned forever, so the clock must stay where it is.
struct SkeletonClock {
    SkeletonClock() {
        Engine::Current().On(Phase::Animations).Add(Owner::Forever(), [this](float seconds) {
            running.ForEach([seconds](SkeletonPlayer& player) { player.Advance(seconds); });
        });
    }

    ActiveList<SkeletonPlayer> running;
};

// Kept between calls so that the vectors can reuse their memory.
struct PoseScratch {
    std::vector<TrackEntry> entries;
    std::vector<PosedSlot> pose;
};

}  // namespace

void SkeletonPlayer::SetData(const SkeletonData* data) {
    const SkeletonSkin* namesake = data && skin_ ? data->FindSkin(skin_->name) : nullptr;
    // Without data there is no skin; with data but no skin of the old name, the first one is worn,
    // so the data must have at least one.
    skin_ = namesake || !data ? namesake : &data->skins.front();
    state_.data_ = data;
    // Needed even though Initialize follows: with no tracks and no start animation, that would
    // announce no change.
    Reshaped();
    Initialize();
}

void SkeletonPlayer::Initialize() {
    state_.ClearTracks();
    // Looked up first, because Play would log an error for a name that the skeleton lacks.
    if (Data() && Data()->FindAnimation(startAnimation_)) Play(startAnimation_, startLoops_);
}

void SkeletonPlayer::SetSkin(std::string_view name) {
    if (const SkeletonSkin* skin = Data() ? Data()->FindSkin(name) : nullptr)
        skin_ = skin;
    else
        Log::Error("The skeleton '{0}' has no skin '{1}'.", Data() ? Data()->name : "", name);
}

std::span<const PosedSlot> SkeletonPlayer::Pose() const {
    if (!Data()) return {};
    auto& [entries, pose] = Service<PoseScratch>();
    entries.clear();
    // Lower tracks go in first, since the last entry that moves a slot wins. An entry that has
    // ended is still current and keeps its last pose.
    for (int track = 0; track < state_.TrackCount(); ++track)
        if (const TrackEntry* entry = state_.Current(track)) entries.push_back(*entry);
    pose.resize(Data()->slots.size());
    ComputePose(*Data(), entries, pose);
    return pose;
}

// Needs data, and poses the whole skeleton for this one slot. at() throws for kNone before the
// pose is indexed.
Vector2 SkeletonPlayer::SlotWorldPosition(int slot) const {
    const Vector2 joint = Data()->slots.at(slot).pivot;
    return SkeletonToWorld().Point(Pose()[slot].transform.Point(joint));
}

// `posedAt(place, slot)` is the pose of the slot at that place in drawOrder. A crowd's frame is mostly this loop, so
// each kind of pose has its own, with the quads written in place.
template <class PosedAt>
[[gnu::flatten]] void SkeletonPlayer::DrawSlots(DrawList& list, PosedAt posedAt, const Affine& toScreen, Color color,
                                                Shading shading) const {
    const SkeletonData& data = *Data();
    // Converted once for all slots whose tint is white.
    const Color32 plain = color;
    for (std::size_t place = 0; place < data.drawOrder.size(); ++place) {
        const int slot = data.drawOrder[place];
        const PosedSlot& posed = posedAt(place, slot);
        const Sprite* sprite = posed.attachment == SkeletonSlot::kNone ? nullptr : skin_->sprites[posed.attachment];
        if (!sprite) continue;
        const Color tint = skin_->tints.empty() ? posed.color : posed.color * skin_->tints[slot];
        // A copy, so that one additive slot does not make those after it additive.
        Shading own = shading;
        if (data.slots[slot].additive) own.additive = Color32::Byte(1);
        list.AddQuad(sprite->region, toScreen * posed.transform, sprite->PixelRect(),
                     tint == kWhite ? plain : Color32(tint * color), own);
    }
}

void SkeletonPlayer::DrawPose(DrawList& list, std::span<const PosedSlot> pose, const Affine& toScreen, Color color,
                              Shading shading) const {
    DrawSlots(
        list, [pose](std::size_t, int slot) -> const PosedSlot& { return pose[slot]; }, toScreen, color, shading);
}

void SkeletonPlayer::DrawBakedPose(DrawList& list, std::span<const PosedSlot> pose, const Affine& toScreen, Color color,
                                   Shading shading) const {
    // The span holds the drawn slots alone, so a slot's index would pick the wrong entry or run
    // past the end.
    DrawSlots(
        list, [pose](std::size_t place, int) -> const PosedSlot& { return pose[place]; }, toScreen, color, shading);
}

void SkeletonPlayer::ReadSkeleton(Fields& fields) {
    const SkeletonData* data = nullptr;
    fields.Read("skeleton", data);
    fields.Read("loop", startLoops_);
    fields.Read("timeScale", timeScale);
    if (const DataNode* animation = fields.Take("animation")) {
        startAnimation_ = animation->Text();
        if (data && !data->FindAnimation(startAnimation_))
            animation->Fail(Format("the skeleton '{0}' has no animation '{1}'", data->name, startAnimation_));
    }
    if (const DataNode* skin = fields.Take("skin")) {
        // A skin named without a skeleton is an error too.
        skin_ = data ? data->FindSkin(skin->Text()) : nullptr;
        if (!skin_) skin->Fail(Format("the skeleton has no skin '{0}'", skin->text));
    }
    // Comes last, because it starts the animation read above and keeps the skin by its name.
    SetData(data);
}

void SkeletonPlayer::StartClock() {
    state_.halted_ = false;
    Service<SkeletonClock>().running.Add(this, clockPlace_);
}

void SkeletonPlayer::StopClock() {
    // Also ends a step in progress, when a handler hides the skeleton.
    state_.halted_ = true;
    Service<SkeletonClock>().running.Remove(clockPlace_);
}

}  // namespace Orvane
