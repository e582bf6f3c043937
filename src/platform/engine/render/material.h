#pragma once

#include <memory>
#include <string>

#include "platform/engine/render/draw_list.h"

namespace Orvane {

struct DataNode;

// A look to draw with. content/materials/PATH.yaml, a map of these fields, is cooked to Assets/GameMain/Res/PATH.mat.
// It is a plain value: copy one to change it for a single user.
struct Material {
    std::string name;  // the file's, without folder or extension
    float grey = 0;
    bool additive = false;
    // Pictures: the shape is filled with this colour, by an amount from 0 to 1.
    Color fillColor = kWhite;
    float fillPhase = 0;
    float fillStrength = 1;  // how much of that amount shows
    // Text: widths are fractions of the glyphs' spread, from 0 to 1.
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    float lip = 0;

    static std::unique_ptr<Material> Load(const std::string& path);

    Shading ForPictures() const {
        return {fillColor.WithAlpha(fillPhase * fillStrength), Color32::Byte(grey), Color32::Byte(additive)};
    }
    Shading ForText() const {
        return {outlineColor, Color32::Byte(grey), Color32::Byte(additive), Color32::Byte(outlineWidth),
                Color32::Byte(lip)};
    }
};

// In a template: PATH, such as "Materials/UI/UIGray".
void Parse(const DataNode& node, const Material*& material);
// PATH, or a map of fields written in place.
void Parse(const DataNode& node, Material& material);

}  // namespace Orvane
