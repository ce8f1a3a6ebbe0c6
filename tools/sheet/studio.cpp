/*
 * Frames an area with the camera, renders it into a texture of matching size and hands the pixels
 * to the sheet.
 */
#include "sheet/studio.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace {

constexpr float MARGIN_PIXELS = 8;
constexpr float LONGEST_SIDE = 4000;
constexpr float CAMERA_Z = -100;

}  // namespace

Studio::Studio(const Request& request, ContactSheet& sheet)
    : request(request), sheet(sheet), camera(Node::Create("Camera").Add<Camera>()) {
    const auto background = Color::FromHex(request.background);
    if (!background) throw std::invalid_argument("a background is spelled #rrggbb");
    camera->background = *background;
}

void Studio::Shoot(const Rect& area, std::string label) {
    // Large areas get a lower density, so the longer side stays within 4000 pixels before the
    // margins.
    const float density = std::min(PIXELS_PER_UNIT * request.scale, LONGEST_SIDE / std::max(area.width, area.height));
    const Vec2i size = glm::ceil(area.Size() * density + 2 * MARGIN_PIXELS);
    camera->Owner().SetPosition({area.Center(), CAMERA_Z});
    // Half the height in world units, margins included: 5 units at a density of 100 make 516
    // pixels, and so 2.58.
    camera->orthographicSize = static_cast<float>(size.y) / density / 2;
    RenderTexture film(size.x, size.y);
    camera->RenderTo(film);
    sheet.Add(film.ReadPixels(), std::move(label));
}

Rect Union(const Rect& one, const Rect& other) {
    if (one == Rect() || other == Rect()) return one == Rect() ? other : one;
    return Rect::FromCorners(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}
