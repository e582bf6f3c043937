/*
 * Cooks the templates that stand alone, and all scenes, into assets. One TemplateCook serves the
 * whole run, so a source that many templates include is read once and then copied from its cache.
 * The cooked trees are kept until CheckAll, which needs all of them.
 */
#include <map>

#include "cook/kitchen.h"
#include "cook/steps.h"
#include "cook/template_includes.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/template.h"

namespace Orvane::Cook {
namespace {

std::string LastPiece(std::string_view path) { return std::string(Split(path, '/').back()); }

// "Kit/Button" and "Menu/_Row" get no asset of their own, yet a `use` can still name them.
bool IsOnlyIncluded(std::string_view name) { return name.starts_with("Kit/") || LastPiece(name).starts_with('_'); }

class TemplateCook {
public:
    explicit TemplateCook(const Kitchen& kitchen) : kitchen_(kitchen) {}

    void Cook(const std::string& source, const std::string& name, const std::string& asset) {
        DataNode root = Written(source);
        // Set before the expansion, so that this name is laid over the name of a template that the
        // root includes.
        if (!root.Find("name")) root.Set("name", DataNode::OfText(LastPiece(name)));
        root = ExpandTemplate(std::move(root), [this](const DataNode& use) { return Included(use); });
        // Must come before the next line, which moves the tree away.
        kitchen_.Write(asset, root.ToBytes());
        cooked_.emplace_back(std::move(root));
    }

    // Last, since templates name one another.
    void CheckAll() const {
        for (const Template& cooked : cooked_) cooked.Check();
    }

private:
    // Gives the cached tree itself; callers copy it, as expansion changes what it works on.
    const DataNode& Written(const std::string& source) {
        if (!written_.contains(source)) written_[source] = kitchen_.ReadYaml(source);
        return written_[source];
    }

    DataNode Included(const DataNode& use) {
        const std::string source = Format("templates/{0}.yaml", use.Text());
        if (!FileExists(kitchen_.SourcePath(source))) use.Fail(Format("there is no template '{0}'", use.text));
        return Written(source);
    }

    const Kitchen& kitchen_;
    std::map<std::string, DataNode> written_;
    std::vector<Template> cooked_;
};

}  // namespace

void CookTemplates(const Kitchen& kitchen) {
    TemplateCook cook(kitchen);
    for (const std::string& source : kitchen.Sources("templates", ".yaml")) {
        const std::string name = NameBelow("templates", source);
        if (!IsOnlyIncluded(name)) cook.Cook(source, name, name + ".prefab");
    }
    for (const std::string& source : kitchen.Sources("scenes", ".yaml")) {
        const std::string name = NameBelow("scenes", source);
        // The scene "Battle" goes to "Scenes/Battle/Battle.scene".
        cook.Cook(source, name, Format("Scenes/{0}/{0}.scene", name));
    }
    cook.CheckAll();
}

}  // namespace Orvane::Cook
