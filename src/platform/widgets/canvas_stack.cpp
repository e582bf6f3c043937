/*
 * Flattens the trees of the running canvases into one list of graphics, back to front, which
 * drawing reads forwards and hit testing backwards. The input phase fits the canvases and then
 * routes the pointer; drawing and hit tests each gather the list anew. Gather sets the last walk's
 * records aside, and PlaceOf copies from them whatever has not changed. Labels are held back while
 * drawing, so that pictures and texts go out in longer runs.
 */
#include "platform/widgets/canvas_stack.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "platform/engine/engine.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/screen.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace Orvane {
namespace {

// The box is asked too, because a rectangle scaled to nothing has no inside of its own to be outside of.
bool Covers(const RectTransform& rectangle, Vector2 point) {
    return rectangle.WorldBounds().Contains(point) && rectangle.ContainsWorldPoint(point);
}

// With room for the outline and the lip. `box` is the label's rectangle.
Rect InkBounds(const Label& label, const Rect& box) {
    constexpr float kEmsOfRim = 0.2f;
    const Rect text = label.TextBounds(box);
    // At a font size of 40 the rim is 8, so the box grows by 16 each way around the same centre.
    const float rim = kEmsOfRim * label.FontSize();
    return Rect::Around(text.Centre(), text.Size() + Vector2{rim, rim} * 2);
}

// Bit for bit, so that a kept result is exactly the one that working it out again would give.
template <class T>
bool SameBits(const T& a, const T& b) {
    // Unlike ==, this tells 0 from -0 and lets a NaN match itself. T must have no padding, whose
    // bytes could differ between equal values.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Rect CanvasStack::RectOf(const Entry& entry) {
    return entry.rect ? *entry.rect : entry.graphic->Rectangle().LocalRect();
}

CanvasStack::CanvasStack() {
    // Room for a busy screen from the start, so that the records do not grow in the middle of a battle.
    constexpr std::size_t kPlaces = 256, kParts = 512;
    for (auto* placements : {&placements_, &earlierPlacements_}) placements->reserve(kPlaces);
    for (auto* parts : {&parts_, &earlierParts_}) parts->reserve(kParts);
    // Both callbacks capture this and are added with Owner::Forever(), so the stack must stay at
    // its address for as long as they can run.
    Engine::Current().On(Phase::Input).Add(Owner::Forever(), [this](float) { BeginFrame(); });
    Stage::Canvases().Add(Owner::Forever(), [this](DrawList& list) { Draw(list); });
}

void CanvasStack::BeginFrame() {
    // Sizes come first, so that routing meets canvases already fitted to the current screen.
    canvases.ForEach([](Canvas& canvas) { canvas.CoverScreen(); });
    router_.Route();
}

Graphic* CanvasStack::HitTest(Vector2 point) {
    Gather();
    // From the front backwards, so the first graphic that accepts the point wins. Alpha is not
    // asked: a fully faded graphic still takes the pointer unless raycastTarget or a group says
    // otherwise.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        Graphic& graphic = *entry->graphic;
        if (graphic.raycastTarget && entry->state.takesPointer && entry->state.clip.Contains(point) &&
            Covers(graphic.Rectangle(), point) && graphic.TakesPointerAt(point))
            return &graphic;
    }
    return nullptr;
}

void CanvasStack::Draw(DrawList& list) {
    Gather();
    const Rect screen = list.Clip();
    Rect clip = screen;
    list.PushClip(clip);
    for (const Entry& entry : entries_) {
        // Skipped before the clip is compared, so that an unseen graphic does not break up a run
        // of texts.
        if (entry.state.alpha * entry.graphic->color.a <= 0) continue;
        if (entry.state.clip != clip) {
            // The waiting texts were gathered under the old clip and must go out before it is
            // popped.
            DrawWaitingTexts(list);
            list.PopClip();
            list.PushClip(clip = entry.state.clip);
        }
        Guarded(entry.graphic->Object().Name(), [&] { DrawOrHoldBack(list, entry); });
    }
    DrawWaitingTexts(list);
    list.PopClip();
    kept_.EndFrame(list);
}

// Each change between pictures and text is a draw call, so texts wait until a picture may cover one of them.
void CanvasStack::DrawOrHoldBack(DrawList& list, const Entry& entry) {
    // A label need not be tested against the waiting ones, as they are drawn in the order they
    // were added. Two buttons side by side, each a picture with a text on it, thus become two
    // pictures and then two texts.
    if (entry.label)
        return waitingTexts_.push_back({&entry, entry.state.toScreen.Bounds(InkBounds(*entry.label, RectOf(entry)))});

    if (MayCoverWaitingText(entry)) DrawWaitingTexts(list);
    if (entry.image) return entry.image->Draw(list, entry.state, RectOf(entry), &kept_);
    entry.graphic->Draw(list, entry.state);
}

bool CanvasStack::MayCoverWaitingText(const Entry& entry) const {
    if (waitingTexts_.empty()) return false;
    // Only an image is known to stay inside its rectangle.
    if (!entry.image) return true;
    const Rect bounds = entry.state.toScreen.Bounds(RectOf(entry));
    // Upright boxes are compared, so a turned image may seem to cover a text it misses. That costs
    // a draw call but never the order.
    return std::any_of(waitingTexts_.begin(), waitingTexts_.end(),
                       [&](const WaitingText& text) { return text.bounds.Overlaps(bounds); });
}

void CanvasStack::DrawWaitingTexts(DrawList& list) {
    // Each record points into entries_, so none may be left waiting when Gather next refills that
    // list.
    for (const WaitingText& text : waitingTexts_)
        Guarded(text.entry->graphic->Object().Name(),
                [&] { text.entry->label->Draw(list, text.entry->state, RectOf(*text.entry), &kept_); });
    waitingTexts_.clear();
}

void CanvasStack::Gather() {
    entries_.clear();
    // Swapping before clearing keeps the last walk readable and reuses the memory of the one
    // before it.
    std::swap(placements_, earlierPlacements_);
    std::swap(parts_, earlierParts_);
    placements_.clear();
    parts_.clear();
    earlierAt_ = 0;
    canvases.ForEach([this](Canvas& canvas) {
        // A nested canvas is reached by the walk from its outermost one; starting from it too
        // would enter its graphics twice.
        if (!canvas.IsOutermost()) return;
        // Only the parent's transform goes in, because GatherFrom multiplies in the canvas
        // object's own.
        const SceneObject* parent = canvas.Object().Parent();
        GatherFrom(canvas.Object(),
                   {.toScreen = parent ? parent->LocalToWorld() : Affine{},
                    .clip = Rect::Between({}, Screen::Size()),
                    .sortingOrder = canvas.sortingOrder},
                   nullptr);
    });
    // Most screens have no canvas sorted out of the tree's order, and then the entries are in order already.
    const auto before = [](const Entry& a, const Entry& b) {
        // The sequence breaks ties, as std::sort alone may reorder graphics of equal sorting
        // order.
        return std::tie(a.state.sortingOrder, a.sequence) < std::tie(b.state.sortingOrder, b.sequence);
    };
    if (!std::is_sorted(entries_.begin(), entries_.end(), before)) std::sort(entries_.begin(), entries_.end(), before);
}

void CanvasStack::GatherFrom(const SceneObject& object, CanvasState state, const Rect* parentRect) {
    // The state and the place are both copies: changes to the state do not reach siblings, and the
    // place stays valid while the recursion below makes placements_ grow.
    const Place place = PlaceOf(object, parentRect);
    state.toScreen = state.toScreen * place.toParent;
    const std::size_t firstOwn = entries_.size();
    for (int i = place.firstPart; i < place.firstPart + place.partCount; ++i) {
        const PartSeen& seen = parts_[i];
        if (!seen.part || !seen.part->IsRunning()) continue;
        // Hiding also drops the graphics that this object has already entered, and the children
        // are never visited.
        if (!seen.part->Affect(state)) return entries_.resize(firstOwn);
        if (seen.graphic)
            entries_.push_back({seen.graphic,
                                {},
                                static_cast<int>(entries_.size()),
                                seen.label,
                                seen.image,
                                place.hasRectangle ? std::optional{place.rect} : std::nullopt});
    }
    // Set only after all parts have had their say, so that a group listed after the graphic on the
    // same object still fades it.
    for (std::size_t i = firstOwn; i < entries_.size(); ++i) entries_[i].state = state;
    for (const auto& child : object.Children())
        if (child->IsActive()) GatherFrom(*child, state, &place.rect);
}

CanvasStack::Place CanvasStack::PlaceOf(const SceneObject& object, const Rect* parentRect) {
    // Four floats for the parent's rectangle, twelve for the six vectors and three for the
    // rotation. A new input has to be counted here.
    static_assert(sizeof(PlaceInputs) == 19 * sizeof(float), "compared bit for bit, so without padding");
    Placement now{.object = &object, .hasRectangle = object.Rectangle() != nullptr};
    PlaceInputs& inputs = now.inputs;
    if (parentRect) inputs.parentRect = *parentRect;
    if (const RectTransform* rectangle = object.Rectangle()) {
        inputs.anchorMin = rectangle->AnchorMin();
        inputs.anchorMax = rectangle->AnchorMax();
        inputs.pivot = rectangle->Pivot();
        inputs.sizeDelta = rectangle->SizeDelta();
        inputs.anchoredPosition = rectangle->AnchoredPosition();
    } else {
        // Shares the field with the anchored position; hasRectangle is compared as well, so the
        // two meanings are not mixed up.
        inputs.anchoredPosition = object.LocalPosition();
    }
    inputs.scale = object.LocalScale();
    inputs.rotation = object.LocalRotation();

    // Looked up even for the top of a canvas, whose parts can be reused though its place is not,
    // and so that the earlier walk keeps in step.
    const Placement* earlier = Earlier(object);
    // The top of a canvas hangs from whatever holds it, which the walk does not follow.
    if (parentRect && earlier && earlier->hasRectangle == now.hasRectangle && SameBits(earlier->inputs, inputs)) {
        now.toParent = earlier->toParent;
        now.rect = earlier->rect;
    } else {
        now.toParent = object.LocalToParent();
        now.rect = now.hasRectangle ? object.Rectangle()->LocalRect() : Rect{};
    }

    now.firstPart = static_cast<int>(parts_.size());
    // Parts are judged apart from the place, so an object that moves every frame still avoids the
    // casts.
    if (earlier && PartsStillThere(object, *earlier)) {
        const auto first = earlierParts_.begin() + earlier->firstPart;
        parts_.insert(parts_.end(), first, first + earlier->partCount);
    } else {
        for (const auto& component : object.Components()) {
            auto* part = dynamic_cast<CanvasPart*>(component.get());
            Graphic* graphic = part ? part->AsGraphic() : nullptr;
            // Components that are no canvas part are recorded too, because PartsStillThere
            // compares this count with that of all components.
            parts_.push_back({component.get(), &typeid(*component), part, graphic, dynamic_cast<const Label*>(graphic),
                              dynamic_cast<const Image*>(graphic)});
        }
    }
    now.partCount = static_cast<int>(parts_.size()) - now.firstPart;
    placements_.push_back(now);
    return {now.toParent, now.rect, now.hasRectangle, now.firstPart, now.partCount};
}

// Follows the earlier walk along this one, so that a few objects shown or hidden since then only shift it.
const CanvasStack::Placement* CanvasStack::Earlier(const SceneObject& object) {
    constexpr std::size_t kLookAhead = 8;
    const std::size_t end = std::min(earlierPlacements_.size(), earlierAt_ + kLookAhead);
    // A new object is not found and leaves the cursor where it was. If three objects have gone,
    // the next one is found three places on. With eight or more gone in a row, later objects lie
    // out of reach and are worked out afresh for this walk.
    for (std::size_t i = earlierAt_; i < end; ++i)
        if (earlierPlacements_[i].object == &object) {
            earlierAt_ = i + 1;
            return &earlierPlacements_[i];
        }
    return nullptr;
}

bool CanvasStack::PartsStillThere(const SceneObject& object, const Placement& earlier) const {
    const auto& components = object.Components();
    if (static_cast<int>(components.size()) != earlier.partCount) return false;
    for (int i = 0; i < earlier.partCount; ++i) {
        const PartSeen& seen = earlierParts_[earlier.firstPart + i];
        const Component& component = *components[i];
        // The type is compared besides the address, since a new component can lie where a
        // destroyed one was.
        if (seen.component != &component || seen.type != &typeid(component)) return false;
    }
    return true;
}

}  // namespace Orvane
