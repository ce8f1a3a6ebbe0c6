#pragma once

#include <memory>

class Material;
class Shader;

namespace ui {

/// Draws glyphs from their distance fields, with an edge one pixel wide at any size.
const Material& TextMaterial();
const std::shared_ptr<Shader>& MaskedPictureShader();
const std::shared_ptr<Shader>& MaskedTextShader();

}  // namespace ui
