/*
 * Turns YAML text into a tree of DataNodes that remember their file and line for later failures. A
 * syntax error from yaml-cpp becomes a ContentError in the form file:line: message.
 */
#include <yaml-cpp/yaml.h>

#include "cook/kitchen.h"
#include "platform/base/format.h"

namespace Orvane::Cook {
namespace {

DataNode Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file) {
    DataNode node;
    node.file = file;
    node.line = yaml.Mark().line + 1;
    // A null value fits none of the branches and keeps the default kind.
    if (yaml.IsScalar()) {
        node.kind = DataNode::Kind::Text;
        node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, file));
    } else if (yaml.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : yaml) {
            DataNode item = Convert(entry.second, file);
            item.key = entry.first.Scalar();
            // Points at the key, as the value may begin on a later line.
            item.line = entry.first.Mark().line + 1;
            // Tested before the item is added, or it would find itself.
            if (node.Find(item.key)) item.Fail("the key is given twice");
            node.items.push_back(std::move(item));
        }
    }
    return node;
}

}  // namespace

DataNode ParseYaml(std::string_view text, const std::string& file) {
    try {
        return Convert(YAML::Load(std::string(text)), std::make_shared<const std::string>(file));
    } catch (const YAML::Exception& error) {
        throw ContentError(Format("{0}:{1}: {2}", file, error.mark.line + 1, error.msg));
    }
}

}  // namespace Orvane::Cook
