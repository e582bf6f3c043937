/*
 * Reads keyed curves from a template and applies them to scene objects as time passes. Read()
 * finds the targets and checks the keys; Play() picks a state, sets the clock to 0 and poses at
 * once; OnFrame() moves the clock on and poses again when there is something to show. Pose() turns
 * the clock into a time within the state, and Apply() blends the neighbouring keys of a curve and
 * writes the result to its target.
 */
#include "platform/engine/animator.h"

#include "platform/engine/fields.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/tinted.h"

namespace Orvane {
namespace {

// Farther than the camera can move in a frame, with the reach of what is moved.
constexpr float kSightMargin = 8;

}  // namespace

ORVANE_COMPONENT(Animator);

// An unknown name leaves the current state and its clock untouched.
bool Animator::Play(std::string_view state) {
    const auto found =
        std::find_if(states_.begin(), states_.end(), [&](const State& other) { return other.name == state; });
    if (found == states_.end()) return false;
    current_ = static_cast<int>(found - states_.begin());
    time_ = 0;
    Pose();
    return true;
}

void Animator::Read(Fields& fields) {
    fields.Read("speed", speed);
    fields.Read("onlyInSight", onlyInSight);
    const DataNode* states = fields.Take("states");
    // The single default state then remains, so states_ is never empty and OnEnable() can take its
    // front.
    if (!states || states->List().empty()) return;
    states_.clear();
    for (const DataNode& node : states->List()) {
        node.AllowOnly({"name", "length", "loop", "keys"});
        State& state = states_.emplace_back();
        state.name = node.At("name").Text();
        state.length = node.At("length").As<float>();
        state.loops = node.Get("loop", false);
        // Pose() takes a remainder by this length and NormalizedTime() divides by it.
        if (state.length <= 0) node.Fail("a state needs a length above 0");
        for (const DataNode& curves : node.At("keys").Map()) {
            DataNode name = DataNode::OfText(curves.key);
            name.file = curves.file;
            name.line = curves.line;
            SceneObject& target = fields.ResolveObject(name);
            for (const DataNode& curve : curves.Map()) state.curves.push_back(ReadCurve(target, curve));
        }
    }
}

Animator::Curve Animator::ReadCurve(SceneObject& target, const DataNode& node) {
    // Must keep the order of Property, since the index found here is cast to it: "rotation" at 2
    // becomes Angle.
    constexpr std::string_view kNames[] = {"position", "scale", "rotation", "alpha", "color", "active"};
    const auto name = std::find(std::begin(kNames), std::end(kNames), node.key);
    if (name == std::end(kNames)) node.Fail("this cannot be animated");
    Curve curve{&target, {}, static_cast<Property>(name - std::begin(kNames))};

    if (curve.property == Property::Alpha || curve.property == Property::Color) {
        Tinted* tinted = target.Get<Tinted>();
        if (!tinted) node.Fail("'" + target.Name() + "' has nothing with a colour");
        // The life comes from the component that implements Tinted, so the Ref reads empty once
        // that component is gone.
        curve.tinted = {tinted, dynamic_cast<Component*>(tinted)};
    }
    for (const DataNode& key : node.List()) {
        const std::vector<DataNode>& parts = key.List();
        if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [time, value] or [time, value, ease]");
        Keyframe& frame = curve.keys.emplace_back();
        frame.time = parts[0].As<float>();
        if (parts.size() == 3) frame.ease = parts[2].As<Ease>();
        if (curve.property == Property::Color) {
            frame.value = parts[1].As<Color>();
        } else if (curve.property == Property::Active) {
            frame.value.r = parts[1].As<bool>();
            // Replaces any ease the key names, as a switch has no values in between.
            frame.ease = Ease::Step;
        } else {
            const Vector2 pair = parts[1].As<Vector2>();
            // Apply() reads both numbers for position and scale, but only the first for angle and
            // alpha.
            frame.value = {pair.x, pair.y};
        }
    }
    // Apply() dereferences a key without asking whether there is one.
    if (curve.keys.empty()) node.Fail("a curve needs a key");
    return curve;
}

void Animator::OnEnable() {
    cluster_ = onlyInSight ? ClusterSeat::Find(Object()) : nullptr;
    // Play() poses without a test of sight, so the targets take their starting values even when
    // far from the camera.
    Play(states_.front().name);
}

void Animator::OnFrame(float seconds) {
    time_ += seconds * speed;
    // A state that does not loop stands still once its end is posed; one that ended out of sight poses it when seen.
    if (posedItsEnd_ || (onlyInSight && IsFarOutOfSight())) return;
    Pose();
}

bool Animator::IsFarOutOfSight() const {
    const Camera* camera = Camera::Main();
    // Without a camera nothing counts as out of sight, and posing goes on.
    if (!camera) return false;
    const Rect view = camera->View();
    const Vector2 margin{kSightMargin, kSightMargin};
    // A view from -5 to 5 becomes a sight from -13 to 13.
    const Rect sight = Rect::Between(view.Min() - margin, view.Max() + margin);
    const SceneObject& object = Object();
    if (const SceneObject* place = cluster_ ? cluster_->Place(object) : nullptr) {
        // A place of a crowd is told from where it stands, which the box around it only widens; the crowd's world is
        // composed once for all its places, rather than up the chain for each.
        if (place == &object) object.Parent()->LocalToWorld();
        // What lies below one is told from the box around the place alone.
        else if (!cluster_->BoxAround(*place).Overlaps(sight))
            return true;
    }
    return !sight.Contains(object.RoughLocalToWorld().origin);
}

void Animator::Pose() {
    const State& state = states_[current_];
    // Set only past the end, when the time below is clamped to the length, so the pose that
    // follows is the final one and OnFrame() can stop after it. Play() comes through here too and
    // clears it.
    posedItsEnd_ = !state.loops && time_ > state.length;
    // At 5 seconds a looping state of length 2 poses at 1, and one that does not loop poses at 2.
    const float time = state.loops ? std::fmod(time_, state.length) : std::min(time_, state.length);
    for (const Curve& curve : state.curves) Apply(curve, time);
}

void Animator::Apply(const Curve& curve, float time) {
    SceneObject* target = curve.target.Get();
    // A target destroyed since Read() is passed over, and the other curves still apply.
    if (!target) return;
    // Keys are expected in rising order of time, since the first one later than now is taken as
    // the end of the current span.
    const auto next =
        std::find_if(curve.keys.begin(), curve.keys.end(), [&](const Keyframe& key) { return key.time > time; });
    // Before the first key its value holds, and after the last key the last value does.
    const Keyframe& last = next == curve.keys.begin() ? *next : *std::prev(next);
    Color value = last.value;
    // The ease is that of the key being approached. Between keys at 1 and 3 with values 0 and 10,
    // time 1.5 is a share of 0.25, which gives 2.5 when linear. The divisor is above 0, as the
    // last key is not later than now and the next one is.
    if (next != curve.keys.begin() && next != curve.keys.end())
        value = Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));

    switch (curve.property) {
        case Property::Position:
            // An object with a rectangle is placed by its anchored position rather than its local
            // one.
            if (RectTransform* rect = target->Rectangle()) return rect->SetAnchoredPosition({value.r, value.g});
            return target->SetLocalPosition({value.r, value.g});
        case Property::Scale: return target->SetLocalScale({value.r, value.g});
        case Property::Angle: return target->SetLocalAngle(value.r);
        case Property::Active: return target->SetActive(value.r != 0);
        case Property::Alpha:
            if (curve.tinted) curve.tinted->SetAlpha(value.r);
            return;
        case Property::Color:
            if (curve.tinted) curve.tinted->SetColor(value);
            return;
    }
}

}  // namespace Orvane
