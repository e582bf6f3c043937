/*
 * Runs the enabled layout rules, for the whole scene in the Layout phase or for one object's
 * subtree through RebuildLayoutNow. Rules join and leave the shared list as they are enabled and
 * disabled, and each run collects them anew by depth.
 */
#include "platform/widgets/layout.h"

#include <algorithm>
#include <utility>

#include "platform/engine/active_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/engine/rect_transform.h"

namespace Orvane {

ORVANE_COMPONENT(ContentSizeFitter);
ORVANE_COMPONENT(IgnoreLayout);

namespace {

int Depth(const SceneObject& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

// Runs the rules that are running, at the end of each frame.
class LayoutPass {
public:
    LayoutPass() {
        Engine::Current().On(Phase::Layout).Add(Owner::Forever(), [this](float) { Run(nullptr); });
    }

    ActiveList<LayoutRule> rules;

    // Null for the whole scene.
    void Run(const SceneObject* within) {
        // The list is a member, so a rule must not call RebuildLayoutNow from Fit or Arrange: the
        // inner run would clear what the outer one is walking.
        byDepth_.clear();
        rules.ForEach([&](LayoutRule& rule) {
            if (!within || rule.Object().IsWithin(*within)) byDepth_.emplace_back(Depth(rule.Object()), &rule);
        });
        // Deepest first, because a parent's preferred size may be measured from its children's.
        // Rules of equal depth run in no particular order.
        std::sort(byDepth_.begin(), byDepth_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& entry : byDepth_) entry.second->Fit();
        // Waits until every Fit is done, since places are worked out from the sizes.
        for (const auto& entry : byDepth_) entry.second->Arrange();
    }

private:
    std::vector<std::pair<int, LayoutRule*>> byDepth_;
};

}  // namespace

void RebuildLayoutNow(SceneObject& object) { Service<LayoutPass>().Run(&object); }

void LayoutRule::OnEnable() { Service<LayoutPass>().rules.Add(this, place_); }
void LayoutRule::OnDisable() { Service<LayoutPass>().rules.Remove(place_); }

void ContentSizeFitter::Fit() {
    // A layout group goes before a graphic, which is then the background of what the group holds.
    Measurable* source = Object().Get<LayoutGroup>();
    if (!source) source = Object().Get<Measurable>();
    if (!source) return;
    RectTransform& rectangle = Object().EnsureRectangle();
    // Width goes first, as the preferred height is measured at the present width: a text fitted
    // both ways gets the height for its new width.
    if (fitWidth) rectangle.SetSize({source->PreferredWidth(), rectangle.Size().y});
    if (fitHeight) rectangle.SetSize({rectangle.Size().x, source->PreferredHeight()});
}

void ContentSizeFitter::Read(Fields& fields) {
    fields.Read("width", fitWidth);
    fields.Read("height", fitHeight);
}

}  // namespace Orvane
