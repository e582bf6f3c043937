/*
 * Cooks each YAML file below materials into Res/NAME.mat, keeping its folders.
 */
#include "cook/kitchen.h"
#include "cook/steps.h"
#include "platform/base/format.h"
#include "platform/engine/render/material.h"

namespace Orvane::Cook {

void CookMaterials(const Kitchen& kitchen) {
    for (const std::string& source : kitchen.Sources("materials", ".yaml")) {
        const DataNode fields = kitchen.ReadYaml(source);
        if (fields.IsText()) fields.Fail("a material is a map of fields");
        // The result is dropped: the conversion serves as a check, and the fields are written as
        // they were read.
        fields.As<Material>();
        kitchen.Write(Format("Res/{0}.mat", NameBelow("materials", source)), fields.ToBytes());
    }
}

}  // namespace Orvane::Cook
