#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/engine/ease.h"

namespace Orvane {

struct DataNode;
struct Sprite;

// A joint of a skeleton and the picture, if any, that it carries. Lengths are in the pixels of the drawing.
struct SkeletonSlot {
    static constexpr int kNone = -1;

    std::string name;
    int parent = kNone;  // always an earlier slot
    Vector2 position;
    Vector2 pivot;  // the joint, in the slot's own space: what it turns and scales about
    float angle = 0;
    Vector2 scale{1, 1};
    Color color;  // passes on to the slots below it
    int attachment = kNone;
    bool additive = false;
    // The copies of one slot share its curves, each swung about the parent and late by its own amount.
    int original = 0;
    float swing = 0, lag = 0;
};

// A named beat of an animation, such as the moment a blow lands.
struct SkeletonEvent {
    float time = 0;
    std::string name;
};

// How one property of one slot changes, relative to the slot at rest.
struct SkeletonCurve {
    enum class Property { Position, X, Y, Angle, Scale, ScaleX, ScaleY, Color, Alpha, Attachment };

    struct Key {
        float time = 0;
        Color value;  // up to four numbers
        Ease ease = Ease::Linear;
    };

    Property property{};
    std::vector<Key> keys;
};

// Where a slot is at one moment, in the skeleton's own space, and what it shows.
struct PosedSlot {
    Affine transform;
    Color color;
    int attachment = SkeletonSlot::kNone;
};

struct SkeletonAnimation {
    std::string name;
    float length = 0;
    std::vector<SkeletonEvent> events;               // in order of time
    std::vector<std::vector<SkeletonCurve>> curves;  // by slot
    Rect bounds;                                     // of all that it ever draws
    std::vector<PosedSlot> frames;                   // see SkeletonData::BakedPose
};

// One look of a skeleton.
struct SkeletonSkin {
    std::string name;
    std::vector<const Sprite*> sprites;  // by attachment; null shows nothing
    std::vector<Color> tints;            // by slot; empty when it tints none
};

// The slots, skins and animations of a skeleton, shared by all who show it. The format is in docs/content/skeletons.md.
struct SkeletonData {
    // "hero_1" is "Assets/GameMain/Res/Skeleton/hero_1.asset".
    static std::string PathOf(std::string_view name);
    // Loads it at first use; throws a ContentError when there is none.
    static const SkeletonData& Named(std::string_view name);
    static std::unique_ptr<SkeletonData> Load(const std::string& path);
    // From a description that includes no other.
    static std::unique_ptr<SkeletonData> From(const DataNode& node);

    // SkeletonSlot::kNone, or null, when there is none of that name.
    int FindSlot(std::string_view slot) const;
    const SkeletonAnimation* FindAnimation(std::string_view animation) const;
    const SkeletonSkin* FindSkin(std::string_view skin) const;

    static constexpr float kBakedFramesPerSecond = 120;
    // The nearest of the poses worked out at load: what lets a crowd be drawn without any curve being read. It holds
    // the slots of drawOrder alone, in that order, since the others only carry the ones below them.
    std::span<const PosedSlot> BakedPose(const SkeletonAnimation& animation, float time) const {
        const auto frame = static_cast<std::size_t>(time * kBakedFramesPerSecond + 0.5f);
        return {animation.frames.data() + frame * drawOrder.size(), drawOrder.size()};
    }

    std::string name;
    std::vector<SkeletonSlot> slots;
    std::vector<int> drawOrder;                 // the slots that ever show something, back to front
    std::vector<SkeletonSkin> skins;            // at least one
    std::vector<SkeletonAnimation> animations;  // in the file's order
    SkeletonAnimation rest;                     // moves nothing and takes no time
};

// In a template: the skeleton's name.
void Parse(const DataNode& node, const SkeletonData*& data);

}  // namespace Orvane
