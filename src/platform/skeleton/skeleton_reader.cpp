/*
 * Builds a SkeletonData from a description tree with a single reader, then bakes its poses. Slots
 * are read first, because animations and skins name them; the draw order waits for the animations,
 * because a curve can give a slot its picture. Slots and keys hold pictures as indices into a
 * shared list of names that grows during reading, so skins come last and turn the finished list
 * into sprites.
 */
#include "platform/base/data_node.h"
#include "platform/base/format.h"
#include "platform/engine/render/sprite.h"
#include "platform/skeleton/pose.h"

namespace Orvane {

namespace {

using Property = SkeletonCurve::Property;

constexpr float kShortestAnimation = 0.01f, kLongestAnimation = 60;
constexpr int kMostCopies = 64;

// The result is cast straight to Property, so these names have to stay in the order of its
// enumerators.
Property PropertyOf(const DataNode& curve) {
    DataNode name = curve;
    name.kind = DataNode::Kind::Text;
    name.text = curve.key;
    return static_cast<Property>(
        ParseChoice(name, {"position", "x", "y", "angle", "scale", "scaleX", "scaleY", "color", "alpha", "sprite"}));
}

// Turns a skeleton's description into its data, failing on whatever does not fit.
class SkeletonReader {
public:
    SkeletonReader(const DataNode& root, SkeletonData& data) : root_(root), data_(data) {}

    void Read() {
        root_.AllowOnly({"name", "atlas", "slots", "skins", "animations"});
        data_.name = root_.Get<std::string>("name", "");
        ReadSlots(root_.At("slots"));
        for (const DataNode& animation : root_.At("animations").Map()) ReadAnimation(animation);
        data_.rest.curves.resize(data_.slots.size());
        OrderSlotsForDrawing();

        if (const DataNode* skins = root_.Find("skins"))
            for (const DataNode& skin : skins->Map()) ReadSkin(skin);
        if (data_.skins.empty()) ReadSkin({});
    }

private:
    // Where a slot stands among the others when they are drawn.
    struct Depth {
        float z;
        // The index of the slot's node in the description, not in data_.slots; the two differ once
        // a parent is written after its child.
        int line;
    };

    void ReadSlots(const DataNode& slots) {
        for (const DataNode& slot : slots.Map()) AddSlot(slots, slot, 0);
    }

    // Parents come first among the slots, wherever they stand in the file.
    int AddSlot(const DataNode& slots, const DataNode& node, std::size_t descendants) {
        if (const int known = data_.FindSlot(node.key); known != SkeletonSlot::kNone) return known;
        // A slot is stored only after its parent, so the lookup above cannot catch a ring. A chain
        // longer than the number of slots must repeat one: with two slots that name each other,
        // descendants runs 0, 1, 2 and fails at 3.
        if (descendants > slots.items.size()) node.Fail(Format("the slot '{0}' is its own ancestor", node.key));
        node.AllowOnly({"parent", "sprite", "position", "pivot", "angle", "scale", "color", "alpha", "additive", "z",
                        "copies", "swing", "lag"});
        SkeletonSlot slot{node.key};
        if (const DataNode* name = Given(node, "parent")) {
            const DataNode* parent = slots.Find(name->Text());
            if (!parent) name->Fail(Format("there is no slot '{0}'", name->text));
            // The parent is stored before its child and so has the lower index. If the parent has
            // copies, the child hangs from the first.
            slot.parent = AddSlot(slots, *parent, descendants + 1);
        }
        if (const DataNode* sprite = node.Find("sprite")) slot.attachment = AttachmentOf(*sprite);
        slot.position = node.Get("position", slot.position);
        slot.pivot = node.Get("pivot", slot.pivot);
        slot.angle = node.Get("angle", slot.angle);
        slot.scale = node.Get("scale", slot.scale);
        slot.color = node.Get("color", slot.color);
        slot.color.a = node.Get("alpha", slot.color.a);
        slot.additive = node.Get("additive", false);
        // The index that the first copy is about to take. The other copies share it, and curves
        // are stored under it.
        slot.original = static_cast<int>(data_.slots.size());
        AddCopies(slot, node, {node.Get("z", 0.f), static_cast<int>(&node - slots.items.data())});
        return slot.original;
    }

    void AddCopies(SkeletonSlot slot, const DataNode& node, Depth depth) {
        const int copies = node.Get("copies", 1);
        if (copies < 1 || copies > kMostCopies) node.Fail(Format("copies must be from 1 to {0}", kMostCopies));
        // The range check has to come first, as the default swing divides by copies. Three copies
        // with a lag of 0.1 get swings of 0, 120 and 240 and lags of 0, 0.1 and 0.2.
        const float swing = node.Get("swing", 360.f / copies), lag = node.Get("lag", 0.f);
        if (lag < 0) node.Fail("lag must not be negative");
        for (int copy = 0; copy < copies; ++copy) {
            slot.swing = swing * copy;
            slot.lag = lag * copy;
            data_.slots.push_back(slot);
            // Pushed in step with the slots, so that one index serves both lists.
            depths_.push_back(depth);
        }
    }

    void OrderSlotsForDrawing() {
        for (std::size_t i = 0; i < data_.slots.size(); ++i)
            if (EverShows(data_.slots[i])) data_.drawOrder.push_back(static_cast<int>(i));
        // Lower z goes first, then the order in the description, so at equal z a child written
        // above its parent is drawn first although its index is higher. Copies tie on both, and
        // the stable sort keeps them in sequence.
        std::stable_sort(data_.drawOrder.begin(), data_.drawOrder.end(), [this](int a, int b) {
            return std::pair(depths_[a].z, depths_[a].line) < std::pair(depths_[b].z, depths_[b].line);
        });
    }

    // A slot with neither a picture nor a picture curve is left out of the draw order but keeps
    // its place among the slots, where children refer to it. Copies look under `original`, where
    // ReadAnimation put the curves.
    bool EverShows(const SkeletonSlot& slot) const {
        for (const SkeletonAnimation& animation : data_.animations)
            for (const SkeletonCurve& curve : animation.curves[slot.original])
                if (curve.property == Property::Attachment) return true;
        return slot.attachment != SkeletonSlot::kNone;
    }

    void ReadAnimation(const DataNode& node) {
        SkeletonAnimation& animation = data_.animations.emplace_back();
        animation.name = node.key;
        // Read ahead of the loop, since keys and events are checked against it wherever it stands
        // in the map.
        animation.length = node.At("length").As<float>();
        // Negated rather than turned round, so that a NaN fails too.
        if (!(animation.length >= kShortestAnimation && animation.length <= kLongestAnimation))
            node.At("length").Fail(Format("length must be from {0} to {1}", kShortestAnimation, kLongestAnimation));
        animation.curves.resize(data_.slots.size());
        for (const DataNode& entry : node.Map()) {
            if (entry.key == "events") {
                ReadEvents(entry, animation);
            } else if (entry.key != "length") {
                auto& curves = animation.curves[SlotOf(entry)];
                for (const DataNode& curve : entry.Map()) curves.push_back(ReadCurve(curve, animation.length));
            }
        }
    }

    static void ReadEvents(const DataNode& events, SkeletonAnimation& animation) {
        float last = 0;
        for (const DataNode& event : events.List()) {
            if (event.List().size() != 2) event.Fail("an event is [time, name]");
            // Equal times pass and falling ones fail: in an animation of 2 seconds, 0.5, 0.5, 1 is
            // accepted, but 0.5, 0.2 is not.
            last = ReadTime(event.items[0], last, animation.length);
            animation.events.push_back({last, event.items[1].Text()});
        }
    }

    static float ReadTime(const DataNode& node, float earliest, float latest) {
        const auto time = node.As<float>();
        if (!(time >= earliest && time <= latest)) node.Fail("times must rise from 0 to the animation's length");
        return time;
    }

    SkeletonCurve ReadCurve(const DataNode& node, float length) {
        SkeletonCurve curve{PropertyOf(node)};
        if (!node.IsList()) {
            curve.keys.push_back({0, ReadValue(curve.property, node)});
            return curve;
        }
        // On an empty list the size() - 1 below would wrap round.
        if (node.items.empty()) node.Fail("a curve needs a key");
        // Bare values share the length evenly. Pictures each get a span; numbers mark the spans' ends.
        const std::size_t spans = node.items.size() - (curve.property == Property::Attachment ? 0 : 1);
        for (const DataNode& key : node.items) {
            if (key.IsList() != node.items.front().IsList()) key.Fail("keys with and without times cannot be mixed");
            // The number of keys so far is the index of this one. Over 2 seconds, three angles
            // fall at 0, 1 and 2, while four sprites start at 0, 0.5, 1 and 1.5. A lone number
            // leaves no span, hence the divisor of at least 1.
            const float evenTime = length * curve.keys.size() / std::max<std::size_t>(spans, 1);
            if (key.IsList())
                AddTimedKey(curve, key, length);
            else
                curve.keys.push_back({evenTime, ReadValue(curve.property, key), Ease::InOutSine});
        }
        return curve;
    }

    void AddTimedKey(SkeletonCurve& curve, const DataNode& key, float length) {
        const auto& parts = key.items;
        if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [time, value] or [time, value, ease]");
        const float time = ReadTime(parts[0], curve.keys.empty() ? 0 : curve.keys.back().time, length);
        const Ease ease = parts.size() == 3 ? parts[2].As<Ease>() : Ease::Linear;
        curve.keys.push_back({time, ReadValue(curve.property, parts[1]), ease});
    }

    // A Color serves as four floats for whatever the property is: a picture's index or a plain
    // number sits in the first, a vector in the first two.
    Color ReadValue(Property property, const DataNode& node) {
        if (property == Property::Color) return node.As<Color>();
        if (property == Property::Attachment) return {static_cast<float>(AttachmentOf(node))};
        if (property != Property::Position && property != Property::Scale) return {node.As<float>()};
        const auto vector = node.As<Vector2>();
        return {vector.x, vector.y};
    }

    void ReadSkin(const DataNode& node) {
        node.AllowOnly({"atlas", "sprites", "tints"});
        SkeletonSkin& skin = data_.skins.emplace_back();
        skin.name = node.key;
        const DataNode* swaps = Given(node, "sprites");
        // One sprite per gathered name, in the same order, so that an index held by a slot or a
        // key works with whichever skin is worn.
        for (const DataNode* attachment : attachments_) {
            const DataNode* swap = swaps ? swaps->Find(attachment->text) : nullptr;
            skin.sprites.push_back(SpriteOf(swap ? *swap : *attachment, node));
        }
        if (const DataNode* tints = Given(node, "tints")) {
            skin.tints.resize(data_.slots.size());
            // Copies stand side by side under one name, so this starts at the first of them and
            // tints the whole run.
            for (const DataNode& tint : tints->Map())
                for (std::size_t i = SlotOf(tint); i < data_.slots.size() && data_.slots[i].name == tint.key; ++i)
                    skin.tints[i] = tint.As<Color>();
        }
    }

    const Sprite* SpriteOf(DataNode name, const DataNode& skin) const {
        if (name.IsNothing()) return nullptr;
        // A bare name takes the skin's atlas, or else the skeleton's: "arm" with the atlas "hero"
        // becomes "hero/arm", while "fx/spark" stays as it is and needs no atlas.
        if (name.Text().find('/') == std::string::npos)
            name.text = (skin.Find("atlas") ? skin : root_).At("atlas").Text() + "/" + name.text;
        return name.As<const Sprite*>();
    }

    int AttachmentOf(const DataNode& sprite) {
        if (sprite.IsNothing()) return SkeletonSlot::kNone;
        for (std::size_t i = 0; i < attachments_.size(); ++i)
            if (attachments_[i]->text == sprite.Text()) return static_cast<int>(i);
        // This points into the description, which must stay in place until the skins have been
        // read.
        attachments_.push_back(&sprite);
        return static_cast<int>(attachments_.size()) - 1;
    }

    int SlotOf(const DataNode& entry) const {
        const int slot = data_.FindSlot(entry.key);
        if (slot == SkeletonSlot::kNone) entry.Fail(Format("there is no slot '{0}'", entry.key));
        return slot;
    }

    static const DataNode* Given(const DataNode& map, std::string_view key) {
        const DataNode* node = map.Find(key);
        return node && !node->IsNothing() ? node : nullptr;
    }

    const DataNode& root_;
    SkeletonData& data_;
    std::vector<Depth> depths_;                 // by slot
    std::vector<const DataNode*> attachments_;  // the sprites' names as written
};

}  // namespace

std::unique_ptr<SkeletonData> SkeletonData::From(const DataNode& node) {
    auto data = std::make_unique<SkeletonData>();
    SkeletonReader(node, *data).Read();
    BakePoses(*data);
    return data;
}

}  // namespace Orvane
