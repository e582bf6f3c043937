/*
 * A node that is text names a material asset, which is loaded by path; a map instead sets fields
 * on a Material value in place.
 */
#include "platform/engine/render/material.h"

#include "platform/base/format.h"
#include "platform/engine/assets.h"

namespace Orvane {

std::unique_ptr<Material> Material::Load(const std::string& path) {
    auto material = std::make_unique<Material>(Assets::ReadNode(path).As<Material>());
    // For "Res/UI/Gray.mat" start is 7 and the name "Gray". Without a slash, npos + 1 wraps round
    // to 0, and the name begins at the start of the path.
    const std::size_t start = path.rfind('/') + 1;
    material->name = path.substr(start, path.rfind('.') - start);
    return material;
}

void Parse(const DataNode& node, const Material*& material) {
    const std::string path = Format("{0}Res/{1}.mat", Assets::kRoot, node.Text());
    if (!Assets::Exists(path)) node.Fail(Format("there is no material '{0}'", node.text));
    material = &Assets::Load<Material>(path);
}

void Parse(const DataNode& node, Material& material) {
    if (node.IsText()) {
        // This copies the named material, so later changes to the value do not reach the loaded
        // asset.
        material = *node.As<const Material*>();
        return;
    }
    node.AllowOnly(
        {"grey", "additive", "fillColor", "fillPhase", "fillStrength", "outlineColor", "outlineWidth", "lip"});
    // The present value is the fallback, so a map needs to give only the fields that differ.
    material.grey = node.Get("grey", material.grey);
    material.additive = node.Get("additive", material.additive);
    material.fillColor = node.Get("fillColor", material.fillColor);
    material.fillPhase = node.Get("fillPhase", material.fillPhase);
    material.fillStrength = node.Get("fillStrength", material.fillStrength);
    material.outlineColor = node.Get("outlineColor", material.outlineColor);
    material.outlineWidth = node.Get("outlineWidth", material.outlineWidth);
    material.lip = node.Get("lip", material.lip);
}

}  // namespace Orvane
