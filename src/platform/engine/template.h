#pragma once

#include <memory>
#include <string>

#include "platform/base/data_node.h"

namespace Orvane {

class SceneObject;

// A tree of objects and components to make copies of: a form, a cell, a unit, a whole scene. The format is in
// docs/content/templates.md.
class Template {
public:
    explicit Template(DataNode root) : root_(std::move(root)) {}
    static std::unique_ptr<Template> Load(const std::string& path);

    const std::string& Name() const { return root_.At("name").text; }
    // The copy becomes the parent's last child, with the template's local values.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    // Builds and reads a copy that never comes alive; throws a ContentError for the first thing wrong.
    void Check() const;

private:
    DataNode root_;
};

// In a template: the other template's path below content/templates/, without ".yaml".
void Parse(const DataNode& node, const Template*& value);

}  // namespace Orvane
