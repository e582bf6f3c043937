/*
 * Turns a template's data into scene objects in two passes. The first creates the objects depth
 * first, places each one and attaches its components, all below a private workbench object. The
 * second hands each component its values, once the whole tree stands. Only then is the tree moved
 * below its real parent and brought alive. A wrong key or value ends this with an error, and the
 * unfinished tree goes with the builder that holds it.
 */
#include "platform/engine/template.h"

#include <cctype>

#include "platform/base/format.h"
#include "platform/engine/assets.h"
#include "platform/engine/fields.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"

namespace Orvane {
namespace {

struct Anchors {
    std::string_view name;
    Vector2 min, max;
};

constexpr Anchors kNamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
};

// A list of four gives both corners, any other list gives one point for both, and a text is looked
// up by name.
Anchors ReadAnchors(const DataNode& node) {
    if (node.IsList() && node.items.size() == 4) {
        // Rect only carries the four numbers here: its width and height hold the far corner, not a
        // size. So 0, 0.5, 1, 0.5 gives min (0, 0.5) and max (1, 0.5), the same as "stretch-x".
        const Rect numbers = node.As<Rect>();
        return {{}, numbers.Min(), numbers.Size()};
    }
    if (node.IsList()) return {{}, node.As<Vector2>(), node.As<Vector2>()};
    for (const Anchors& anchors : kNamedAnchors)
        if (anchors.name == node.Text()) return anchors;
    node.Fail(Format("there is no anchor '{0}'", node.text));
}

// A key written without a value counts as not given, so the object keeps what it had.
const DataNode* Given(const DataNode& object, std::string_view key) {
    const DataNode* node = object.Find(key);
    return node && !node->IsNothing() ? node : nullptr;
}

void ReadRectangle(const DataNode& node, RectTransform& rect) {
    // A pivot is a single point, so only min is used: "top-left" gives (0, 1), and "stretch" would
    // give (0, 0).
    if (const DataNode* pivot = Given(node, "pivot")) rect.SetPivot(ReadAnchors(*pivot).min);
    // An inset wins over a size when both are given. One number serves all four sides; a list goes
    // left, top, right, bottom. Offsets point right and up, so the right and top insets are
    // negated: an inset of 10 gives (10, 10) and (-10, -10).
    if (const DataNode* inset = Given(node, "inset")) {
        const float all = inset->IsText() ? inset->As<float>() : 0;
        const auto [left, top, right, bottom] = inset->IsText() ? Rect{all, all, all, all} : inset->As<Rect>();
        rect.Stretch();
        rect.SetOffsets({left, bottom}, {-right, -top});
    } else if (const DataNode* size = Given(node, "size")) {
        rect.SetSizeDelta(size->As<Vector2>());
    }
    // Comes last, so that a given anchor also applies to a rectangle that the inset has just
    // stretched.
    if (const DataNode* anchor = Given(node, "anchor")) {
        const Anchors anchors = ReadAnchors(*anchor);
        rect.SetAnchors(anchors.min, anchors.max);
    }
}

void ReadPlace(const DataNode& node, SceneObject& object) {
    // Below a rectangle every object becomes one too, even with none of these keys. The object
    // must therefore have its parent before this runs.
    const bool inRectangle = object.Parent() && object.Parent()->Rectangle();
    if (inRectangle || Given(node, "anchor") || Given(node, "pivot") || Given(node, "size") || Given(node, "inset"))
        ReadRectangle(node, object.EnsureRectangle());
    // Added to the position the object already has, so it must follow ReadRectangle: for a
    // rectangle it is a shift from where the anchors and pivot put it.
    if (const DataNode* position = Given(node, "position"))
        object.SetLocalPosition(object.LocalPosition() + position->As<Vector2>());
    if (const DataNode* scale = Given(node, "scale")) object.SetLocalScale(scale->As<Vector2>());
    if (const DataNode* rotation = Given(node, "rotation"))
        object.SetLocalRotation(rotation->IsList() ? rotation->As<Vector3>() : Vector3{0, 0, rotation->As<float>()});
}

// The case of the first letter alone tells a component from a key of the object. The cast is
// needed because isupper is undefined for the negative values that a char beyond ASCII may have.
bool NamesComponent(const DataNode& entry) { return std::isupper(static_cast<unsigned char>(entry.key[0])); }

void CheckObjectKey(const DataNode& entry) {
    constexpr std::string_view kKeys[] = {"name",     "tag",    "layer", "active", "position", "scale",
                                          "rotation", "anchor", "pivot", "size",   "inset",    "children"};
    if (std::find(std::begin(kKeys), std::end(kKeys), entry.key) == std::end(kKeys))
        entry.Fail("an object has no such key");
}

}  // namespace

// Builds a template's tree apart from the scene, so that its fields can find only its own objects and no callback runs
// before all of it is there.
class TemplateBuilder {
public:
    // The loop runs after Build has returned, so a component that looks up another object finds it
    // even if it stands later in the template.
    explicit TemplateBuilder(const DataNode& root) : root_(Build(root, workbench_)) {
        for (const auto& [component, values] : unread_) Read(*component, *values);
    }

    // For one call only, as it takes the tree off the workbench. The object itself stays where it
    // is in memory, so root_ is still good to return.
    SceneObject& MoveInto(SceneObject& parent) {
        parent.Adopt(root_.LeaveParent()).ComeAlive();
        return root_;
    }

private:
    SceneObject& Build(const DataNode& node, SceneObject& parent) {
        const DataNode* name = Given(node, "name");
        SceneObject& object = parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject(name ? name->Text() : "")));
        if (const DataNode* tag = Given(node, "tag")) object.SetTag(tag->Text());
        if (const DataNode* layer = Given(node, "layer")) object.SetLayer(Scene::LayerNamed(layer->Text()));
        if (const DataNode* active = Given(node, "active")) object.active_ = active->As<bool>();
        // Needs the object to be adopted already, because the parent decides whether it is a
        // rectangle.
        ReadPlace(node, object);

        for (const DataNode& entry : node.Map()) {
            if (!NamesComponent(entry)) {
                CheckObjectKey(entry);
                continue;
            }
            std::unique_ptr<Component> component = MakeComponent(entry.key);
            if (!component) entry.Fail("there is no such component");
            // Only pointers are kept, so the template's data must outlive the builder.
            unread_.emplace_back(&object.Attach(std::move(component)), &entry);
        }
        if (const DataNode* children = Given(node, "children"))
            for (const DataNode& child : children->List()) Build(child, object);
        return object;
    }

    static void Read(Component& component, const DataNode& values) {
        Fields fields(values, component.Object());
        // Taken here for every component, so that no component has to know the key and
        // FailOnUnread does not trip over it.
        if (const DataNode* enabled = fields.Take("enabled")) component.SetEnabled(enabled->As<bool>());
        try {
            component.Read(fields);
        } catch (const ContentError& error) {
            // An asset that is not there cannot say who asked for it.
            if (std::string_view(error.what()).starts_with(Assets::kRoot)) values.Fail(error.what());
            throw;
        }
        // A key that the component did not ask for is an error, so a misspelt one cannot pass
        // unnoticed.
        fields.FailOnUnread();
    }

    // The order of these members matters: root_ is initialised by Build, which adopts into
    // workbench_ and fills unread_, so both must be declared before it.
    SceneObject workbench_{""};
    std::vector<std::pair<Component*, const DataNode*>> unread_;
    SceneObject& root_;
};

std::unique_ptr<Template> Template::Load(const std::string& path) {
    return std::make_unique<Template>(Assets::ReadNode(path));
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return TemplateBuilder(root_).MoveInto(parent ? *parent : Scene::Root());
}

// The constructor alone runs both passes. Without MoveInto the tree stays on the workbench and is
// destroyed with it.
void Template::Check() const { const TemplateBuilder builder(root_); }

void Parse(const DataNode& node, const Template*& value) {
    value = &Assets::Load<Template>(Format("{0}{1}.prefab", Assets::kRoot, node.Text()));
}

}  // namespace Orvane
