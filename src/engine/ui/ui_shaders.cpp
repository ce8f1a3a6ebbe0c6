/*
 * Builds the interface's shaders from two pieces of source. The first defines `Paint`, the colour
 * of a picture or glyph; the second defines `Shade`, which returns it as it is or cut by a mask.
 * Each shader is made when first asked for and shared afterwards.
 */
#include "engine/ui/ui_shaders.h"

#include <string>

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace {

constexpr const char* PICTURE = R"(
vec4 Paint() { return Sample(_MainTex, uv) * tint; }
)";

// Glyph fields run from 0 to 1 over twelve texels. Small text is capped there, or its quads would show.
constexpr const char* TEXT = R"(
vec4 Paint() {
    vec2 texel = uv * vec2(textureSize(_MainTex, 0));
    float texelsPerPixel = length(vec4(dFdx(texel), dFdy(texel))) * 0.7071;
    float pixel = clamp(texelsPerPixel / 12.0, 0.001, 0.95);
    return tint * clamp((texture(_MainTex, uv).a - 0.502) / pixel + 0.5, 0.0, 1.0);
}
)";

constexpr const char* UNMASKED = R"(
vec4 Shade() { return Paint(); }
)";

// Turns the position into the mask box's axes and measures the distance to its rounded edge,
// negative inside. In a box 100 wide with radius 10, a point 50 right of the centre gives 10 - 10
// = 0, so half coverage; the edge fades over one pixel. The alpha of the mask's picture then
// scales the result.
constexpr const char* MASKED = R"(
uniform vec4 _MaskAxes;
uniform vec4 _MaskBox;
uniform vec4 _MaskUv;
uniform float _MaskRadius;
uniform sampler2D _MaskPicture;
vec4 Shade() {
    vec2 local = mat2(_MaskAxes) * (position - _MaskBox.xy);
    vec2 beyond = abs(local) - _MaskBox.zw * 0.5 + _MaskRadius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - _MaskRadius;
    float inside = clamp(0.5 - outside / length(dFdx(local)), 0.0, 1.0);
    vec2 fraction = clamp(local / _MaskBox.zw + 0.5, 0.0, 1.0);
    return Paint() * inside * Sample(_MaskPicture, _MaskUv.xy + fraction * _MaskUv.zw).a;
}
)";

std::shared_ptr<Shader> Combine(const char* paint, const char* shade) {
    // `paint` goes first, because GLSL needs a function declared before it is called.
    return Shader::FromSource(std::string(paint) + shade);
}

}  // namespace

namespace ui {

const Material& TextMaterial() {
    static const Material material = [] {
        Material made;
        made.shader = Combine(TEXT, UNMASKED);
        return made;
    }();
    return material;
}

const std::shared_ptr<Shader>& MaskedPictureShader() {
    static const auto shader = Combine(PICTURE, MASKED);
    return shader;
}

const std::shared_ptr<Shader>& MaskedTextShader() {
    static const auto shader = Combine(TEXT, MASKED);
    return shader;
}

}  // namespace ui
