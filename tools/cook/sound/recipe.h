#pragma once

#include <string>

#include "platform/base/data_node.h"

namespace Orvane::Cook {

// The WAV file of one recipe (docs/content/sounds.md), whose tracks name entries of `instruments`.
std::string RenderRecipe(const DataNode& recipe, const DataNode& instruments, int channels);

}  // namespace Orvane::Cook
