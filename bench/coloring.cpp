/*
 * Times three operations of a ColoringPart on an 800 by 600 sprite: a brush stroke, a fill, and
 * reading the colours back as a PNG. Each is repeated and answered as its median.
 */
#include <GLES3/gl3.h>

#include "benchmarks.h"
#include "engine/core/image.h"
#include "engine/register.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_loop.h"
#include "minigames/coloring/coloring_part.h"
#include "minigames/coloring/register.h"

namespace {

constexpr Vec2i PAGE{800, 600};
constexpr int STROKES = 400;
/// What a quick finger moves in one frame, in world units.
constexpr float STEP = 0.6f;
constexpr float BRUSH = 30;

}  // namespace

Value BenchColoring() {
    RegisterEngine();
    RegisterColoring();
    Node& node = Node::Create("Region");
    node.Add<SpriteRenderer>().sprite = Sprite::FromTexture(std::make_shared<Texture>(Image(PAGE.x, PAGE.y)));
    ColoringPart& part = node.Add<ColoringPart>();
    game_loop::RunFrame(0);

    Timings stroke;
    for (int count = 0; count < STROKES; ++count) {
        // Strokes start at x from about -3 to 2.4, ten to a sweep: stroke 5 starts at 5 * 0.6 - 3
        // = 0.
        const float x = std::fmod(static_cast<float>(count) * STEP, 6.0f) - 3;
        const float y = std::sin(static_cast<float>(count)) * 2;
        stroke.Measure([&] {
            part.Stroke({x, y}, {x + STEP, y + STEP / 2}, BRUSH, Color::FromHex("#3d8bff").value());
            // GL queues its commands; without waiting here, the sample could leave out the drawing
            // itself.
            glFinish();
        });
    }
    Timings fill;
    for (int count = 0; count < STROKES; ++count) {
        fill.Measure([&] {
            part.Fill(Color::FromHex("#ff9fc2").value());
            glFinish();
        });
    }
    Timings save;
    // No glFinish here: the pixels must have reached memory before they can be encoded.
    for (int count = 0; count < 20; ++count) save.Measure([&] { (void)part.Colors()->ReadPixels().EncodePng(); });
    game_loop::Shutdown();
    return Value::Map{
        {"strokeMs", stroke.MedianMs()}, {"fillMs", fill.MedianMs()}, {"readAndEncodeMs", save.MedianMs()}};
}
