#pragma once

#include <functional>
#include <string>

#include "platform/base/data_node.h"

namespace Orvane::Cook {

// Gives the template that a `use` names, as written.
using TemplateSource = std::function<DataNode(const DataNode& name)>;

// Resolves a template's `use`, `with`, `params`, `slot` and `if` into the plain tree that the game instantiates.
DataNode ExpandTemplate(DataNode root, const TemplateSource& source);

}  // namespace Orvane::Cook
