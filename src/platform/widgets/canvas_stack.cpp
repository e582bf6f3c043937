#include "platform/widgets/canvas_stack.h"

#include <algorithm>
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

// With room for the outline and the lip.
Rect InkBounds(const Label& label) {
    constexpr float kEmsOfRim = 0.2f;
    const Rect text = label.TextBounds(label.Rectangle().LocalRect());
    const float rim = kEmsOfRim * label.FontSize();
    return Rect::Around(text.Centre(), text.Size() + Vector2{rim, rim} * 2);
}

}  // namespace

CanvasStack::CanvasStack() {
    Engine::Current().On(Phase::Input).Add(Owner::Forever(), [this](float) { BeginFrame(); });
    Stage::Canvases().Add(Owner::Forever(), [this](DrawList& list) { Draw(list); });
}

void CanvasStack::BeginFrame() {
    canvases.ForEach([](Canvas& canvas) { canvas.CoverScreen(); });
    router_.Route();
}

Graphic* CanvasStack::HitTest(Vector2 point) {
    Gather();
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
        if (entry.state.alpha * entry.graphic->color.a <= 0) continue;
        if (entry.state.clip != clip) {
            DrawWaitingTexts(list);
            list.PopClip();
            list.PushClip(clip = entry.state.clip);
        }
        Guarded(entry.graphic->Object().Name(), [&] { DrawOrHoldBack(list, entry); });
    }
    DrawWaitingTexts(list);
    list.PopClip();
}

// Each change between pictures and text is a draw call, so texts wait until a picture may cover one of them.
void CanvasStack::DrawOrHoldBack(DrawList& list, const Entry& entry) {
    if (const auto* label = dynamic_cast<const Label*>(entry.graphic))
        return waitingTexts_.push_back({&entry, entry.state.toScreen.Bounds(InkBounds(*label))});

    if (MayCoverWaitingText(entry)) DrawWaitingTexts(list);
    entry.graphic->Draw(list, entry.state);
}

bool CanvasStack::MayCoverWaitingText(const Entry& entry) const {
    if (waitingTexts_.empty()) return false;
    // Only an image is known to stay inside its rectangle.
    if (!dynamic_cast<const Image*>(entry.graphic)) return true;
    const Rect bounds = entry.state.toScreen.Bounds(entry.graphic->Rectangle().LocalRect());
    return std::any_of(waitingTexts_.begin(), waitingTexts_.end(),
                       [&](const WaitingText& text) { return text.bounds.Overlaps(bounds); });
}

void CanvasStack::DrawWaitingTexts(DrawList& list) {
    for (const WaitingText& text : waitingTexts_)
        Guarded(text.entry->graphic->Object().Name(), [&] { text.entry->graphic->Draw(list, text.entry->state); });
    waitingTexts_.clear();
}

void CanvasStack::Gather() {
    entries_.clear();
    canvases.ForEach([this](Canvas& canvas) {
        if (!canvas.IsOutermost()) return;
        const SceneObject* parent = canvas.Object().Parent();
        GatherFrom(canvas.Object(), {.toScreen = parent ? parent->LocalToWorld() : Affine{},
                                     .clip = Rect::Between({}, Screen::Size()),
                                     .sortingOrder = canvas.sortingOrder});
    });
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.state.sortingOrder, a.sequence) < std::tie(b.state.sortingOrder, b.sequence);
    });
}

void CanvasStack::GatherFrom(const SceneObject& object, CanvasState state) {
    state.toScreen = state.toScreen * object.LocalToParent();
    const std::size_t firstOwn = entries_.size();
    for (const auto& component : object.Components()) {
        auto* part = component->IsRunning() ? dynamic_cast<CanvasPart*>(component.get()) : nullptr;
        if (!part) continue;
        if (!part->Affect(state)) return entries_.resize(firstOwn);
        if (Graphic* graphic = part->AsGraphic()) entries_.push_back({graphic, {}, static_cast<int>(entries_.size())});
    }
    for (std::size_t i = firstOwn; i < entries_.size(); ++i) entries_[i].state = state;
    for (const auto& child : object.Children())
        if (child->IsActive()) GatherFrom(*child, state);
}

}  // namespace Orvane
