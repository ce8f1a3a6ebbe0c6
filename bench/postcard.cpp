/*
 * Times PostcardSave::TakePicture and the PNG encoding of its result apart from each other, over a
 * scene of one large sprite with twelve small ones before it. The sprites and the camera's mask
 * share the layer "Hat", and one frame runs before the first picture.
 */
#include "benchmarks.h"
#include "engine/register.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_loop.h"
#include "engine/scene/layers.h"
#include "minigames/postcard/postcard_save.h"
#include "minigames/postcard/register.h"

namespace {

constexpr int STICKERS = 12;
constexpr int PICTURES = 20;
/// As the scene has it: the kept quarter is the size of the card.
constexpr float CAPTURE_HALF_HEIGHT = 10.4f;

Node& PictureNode(Vec2i size, Vec3 position) {
    Node& node = Node::Create("Picture");
    node.layer = layers::Named("Hat");
    node.SetPosition(position);
    // Each call makes a texture of its own, so the thirteen sprites share none.
    node.Add<SpriteRenderer>().sprite =
        Sprite::FromTexture(std::make_shared<Texture>(Image(size.x, size.y, {255, 200, 120, 255})));
    return node;
}

}  // namespace

Value BenchPostcard() {
    RegisterEngine();
    RegisterPostcard();
    PictureNode({420, 300}, {0, 0, 0});
    for (int sticker = 0; sticker < STICKERS; ++sticker) {
        // Four columns by three rows around the centre: sticker 7 has column 3 and row 1, so it
        // lies at (1.5, 0). At z -0.01 it is nearer to the camera at -10 than the hat at 0.
        const int column = sticker % 4;
        const int row = sticker / 4;
        PictureNode({100, 100}, {static_cast<float>(column) - 1.5f, static_cast<float>(row) - 1, -0.01f});
    }
    Node& eye = Node::Create("HatCamera");
    eye.SetPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>();
    camera.orthographicSize = CAPTURE_HALF_HEIGHT;
    camera.layerMask = LayerMask::Only("Hat");
    camera.background = Color{0, 0, 0, 0};
    camera.SetEnabled(false);
    const PostcardSave& save = eye.Add<PostcardSave>();
    game_loop::RunFrame(0);

    Timings picture;
    Timings encode;
    for (int count = 0; count < PICTURES; ++count) {
        // Lives outside both lambdas, so that freeing it at the end of the round counts in neither
        // time.
        Image taken;
        picture.Measure([&] { taken = save.TakePicture(); });
        encode.Measure([&] { (void)taken.EncodePng(); });
    }
    game_loop::Shutdown();
    return Value::Map{{"pictureMs", picture.MedianMs()}, {"encodeMs", encode.MedianMs()}};
}
