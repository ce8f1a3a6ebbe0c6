/*
 * Renders a drawing's markup with librsvg and cairo into premultiplied RGBA texels. A drawing with
 * a box is rendered to exactly that box. Without one, the markup is measured, rendered with a
 * margin, and cropped to the texels that hold something. Markup is parsed anew for measuring and
 * for rendering, since the view box is part of the text that is parsed.
 */
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <glm/glm.hpp>

#include "pack/svg/sheet.h"

namespace svg {
namespace {

constexpr int LONGEST_SIDE = 16384;
constexpr int CHANNELS = 4;
/// A blur reaches beyond the shapes that the library measures.
constexpr float FILTER_MARGIN = 64;

using Handle = std::unique_ptr<RsvgHandle, void (*)(void*)>;

[[noreturn]] void Fail(const Drawing& drawing, std::string_view message) {
    throw std::runtime_error(fmt::format("{}: {}", drawing.where, message));
}

void Check(const Drawing& drawing, GError* error) {
    // Takes over the error, so that it is freed even when Fail throws; null means success.
    const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
    if (error) Fail(drawing, error->message);
}

Handle Load(const Drawing& drawing, const Box& view) {
    // As the aspect ratio is not preserved, the view fills the texels even where rounding changed
    // its proportions: 10.3 units at density 1.5 are 15.45 texels, rendered as 15.
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        view.corner.x, view.corner.y, view.size.x, view.size.y, drawing.markup);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    Check(drawing, error);
    return handle;
}

/// A box on the texel grid that holds all that is drawn.
Box Measure(const Drawing& drawing) {
    constexpr float SIDE = 1024;
    // As large as the view box, so that the ink comes back in file units.
    const RsvgRectangle viewport{0, 0, SIDE, SIDE};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Load(drawing, {{0, 0}, {SIDE, SIDE}}).get(), nullptr, &viewport, &ink, nullptr,
                                       &error);
    Check(drawing, error);
    const bool filtered = drawing.markup.find("filter=") != std::string::npos;
    // The extra two texels leave room for smoothed edges and for the clear rim.
    const float margin = (filtered ? FILTER_MARGIN : 0) + 2 / drawing.density;
    // Rounds outwards to whole texels: ink from 10.3 at density 2 has margin 1, so (10.3 - 1) * 2
    // = 18.6 becomes 18, which is 9 units.
    const glm::vec2 low = glm::floor((glm::vec2(ink.x, ink.y) - margin) * drawing.density);
    const glm::vec2 high = glm::ceil((glm::vec2(ink.x + ink.width, ink.y + ink.height) + margin) * drawing.density);
    return {low / drawing.density, (high - low) / drawing.density};
}

Picture Render(const Drawing& drawing, const Box& box) {
    const glm::ivec2 size = glm::max(glm::round(box.size * drawing.density), 1.f);
    // Checked before the memory is allocated.
    if (size.x > LONGEST_SIDE || size.y > LONGEST_SIDE) Fail(drawing, "the picture is too large");
    Picture picture{box, size.x, size.y, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * CHANNELS)};
    const Handle handle = Load(drawing, box);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(picture.texels.data(), CAIRO_FORMAT_ARGB32, size.x,
                                                                   size.y, size.x * CHANNELS);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    // Only now, as a throw before the two destroy calls would leak the context and the surface.
    Check(drawing, error);
    // Cairo keeps blue first.
    for (size_t at = 0; at < picture.texels.size(); at += CHANNELS)
        std::swap(picture.texels[at], picture.texels[at + 2]);
    return picture;
}

Picture Cropped(const Drawing& drawing, const Picture& whole) {
    // Starts inside out, so the first texel found sets both corners; a high of 0 means that none
    // was found.
    glm::ivec2 low(whole.width, whole.height);
    glm::ivec2 high(0);
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.texels[(y * whole.width + x) * CHANNELS + 3] == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    if (high.x == 0) Fail(drawing, "the picture draws nothing; give it a data-box if that is meant");
    if (drawing.KeepsClearRim()) {
        // Clamped, as the rim cannot reach beyond what was rendered.
        low = glm::max(low - 1, 0);
        high = glm::min(high + 1, {whole.width, whole.height});
    }
    const glm::ivec2 size = high - low;
    // Moves the box by whole texels: cutting 4 columns on the left at density 2 shifts the corner
    // by 2 units.
    const Box box{whole.box.corner + glm::vec2(low) / drawing.density, glm::vec2(size) / drawing.density};
    Picture cropped{box, size.x, size.y, {}};
    for (int y = low.y; y < high.y; ++y) {
        const auto row = whole.texels.begin() + (y * whole.width + low.x) * CHANNELS;
        cropped.texels.insert(cropped.texels.end(), row, row + size.x * CHANNELS);
    }
    return cropped;
}

}  // namespace

Picture Rasterise(const Drawing& drawing) {
    return drawing.box ? Render(drawing, *drawing.box) : Cropped(drawing, Render(drawing, Measure(drawing)));
}

}  // namespace svg
