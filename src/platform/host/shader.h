/*
 * Holds the GLSL that Gpu joins into two programs: version, variant, then the stage. Both fragment
 * variants supply a Shade that returns color multiplied by alpha, and a common main applies
 * opacity, grey and additive blending. Attribute locations must agree with Gpu's constructor, and
 * uniform names with Gpu::Link.
 */
#pragma once

// The one shader, in the two variants that a texture's format chooses between. A software renderer runs both sides of a
// branch, so pictures would otherwise pay for the text's second sample.
namespace Orvane::Shader {

inline constexpr const char* kVersion = "#version 300 es\n";
inline constexpr const char* kPictures = "";
inline constexpr const char* kText = "#define TEXT\n";

// Positions run from the lower left corner, and 0 to screenSize becomes -1 to 1: 375 of 750 lands
// on 0.
inline constexpr const char* kVertex = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec4 inAccent;
layout(location = 4) in vec4 inAmounts;
layout(location = 5) in float inPage;
out vec3 uv;  // z is the page
out vec4 tint;
flat out vec4 accent;
flat out vec4 amounts;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = vec3(inUv, inPage);
    tint = inTint;
    accent = inAccent;
    amounts = inAmounts;
}
)";

// Depth maps byte 128 to 0, the edge, and 255 to 1. Sharpness is the number of screen pixels in
// one spread, so depth * sharpness is a distance in pixels and adding 0.5 gives an edge one pixel
// soft. With a spread of 8 texels at 2 texels a pixel, sharpness is 4, and a depth of 0.125 is
// just fully covered. Setting additive to 1 makes alpha 0, so the blend adds the color and hides
// nothing behind it.
inline constexpr const char* kFragment = R"(
precision highp float;
uniform highp sampler2DArray pixels;
uniform float spread;
in vec3 uv;
in vec4 tint;
flat in vec4 accent;
flat in vec4 amounts;  // grey, additive, outline, lip
out vec4 result;

#ifdef TEXT
// In spreads; above zero inside the shape.
float Depth(vec2 at) { return texture(pixels, vec3(at, 0.0)).r * (255.0 / 127.0) - 128.0 / 127.0; }

vec4 Shade() {
    vec2 size = vec2(textureSize(pixels, 0).xy);
    float sharpness = spread / length(dFdx(uv.xy * size));
    // The field is flat beyond its spread, where a soft edge would fill the whole quad.
    float reach = min(amounts.z, 0.95 - 0.5 / sharpness);
    float depth = Depth(uv.xy);
    float dropped = Depth(uv.xy - vec2(0.0, amounts.w * spread / size.y));
    float face = clamp(depth * sharpness + 0.5, 0.0, 1.0);
    float rim = clamp((max(depth, dropped) + reach) * sharpness + 0.5, 0.0, 1.0);
    rim *= accent.a * step(0.001, amounts.z + amounts.w);
    return mix(vec4(accent.rgb, 1.0) * rim, vec4(tint.rgb, 1.0), face);
}
#else
vec4 Shade() {
    // The bias holds on to the sharper picture for longer as it gets small.
    vec4 texel = texture(pixels, uv, -0.35);
    return vec4(mix(texel.rgb * tint.rgb, accent.rgb * texel.a, accent.a), texel.a);
}
#endif

void main() {
    vec4 color = Shade() * tint.a;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    result = vec4(mix(color.rgb, vec3(grey), amounts.x), color.a * (1.0 - amounts.y));
}
)";

}  // namespace Orvane::Shader
