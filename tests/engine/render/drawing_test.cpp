/*
 * Draws small scenes and compares the pixels that come back, mostly as sketches of four by four
 * letters. The fixture supplies an atlas, sprites, a shader and a camera whose view makes each
 * letter one world unit wide. Taking a screenshot draws the scene there and then, and that is also
 * when textures are decoded and sent to GL, so checks of draw calls, resident bytes, left out
 * levels and logged errors have to follow one. Later tests set textures that arrive by different
 * routes side by side, expecting the same picture from each.
 */
#include "engine/core/blocks.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel WHITE{255, 255, 255, 255};

/// A letter for each plain colour, '.' for black, ' ' for transparent and '?' for any other.
char Letter(Pixel pixel) {
    // An in-between level counts as 8, which pushes the index out of the table whatever the other
    // channels are. Yellow gives 1 + 2 = 3, the 'Y', while half red gives 8 and so '?'.
    const auto level = [](uint8_t channel) { return channel < 40 ? 0 : channel > 215 ? 1 : 8; };
    if (level(pixel.a) == 0) return ' ';
    const int index = level(pixel.r) + 2 * level(pixel.g) + 4 * level(pixel.b);
    return index < 8 && level(pixel.a) == 1 ? ".RGYBMCW"[index] : '?';
}

/// The picture as four rows of four letters from the top, each read from the middle of its cell.
std::string Sketch(const Image& image) {
    std::string rows;
    // Row 0 of an image is its bottom, hence the count downwards. At 128 pixels the samples lie at
    // 16, 48, 80 and 112, well away from edges on whole units.
    for (int row = 3; row >= 0; --row) {
        for (int column = 0; column < 4; ++column) {
            rows += Letter(image.At((2 * column + 1) * image.width / 8, (2 * row + 1) * image.height / 8));
        }
        if (row > 0) rows += '/';
    }
    return rows;
}

/// An atlas whose only picture, near the top, has red and green above blue and white.
std::string AtlasPng() {
    // The first row is the lower one, because y grows upwards here. The picture fills rows 88 to
    // 119 of 128, which a sprite file, counting from the top, calls 128 - 120 = 8.
    constexpr Pixel QUARTERS[2][2] = {{BLUE, WHITE}, {RED, GREEN}};
    Image page(64, 128);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) page.At(16 + x, 88 + y) = QUARTERS[y / 16][x / 16];
    }
    return page.EncodePng();
}

std::string SpriteEntry(std::string_view more, std::string_view page = "page") {
    // Doubled braces come out of the format as single ones. The size of 200 is two world units, so
    // the sprite covers the middle two cells each way.
    return fmt::format(R"({{"texture": "{}", "region": [16, 8, 32, 32], "size": [200, 200]{}}})", page, more);
}

/// A square screen that shows from -2 to 2 along both axes.
class Drawing : public EngineTest {
protected:
    Drawing() {
        // The first 60 bytes of the cut PNG still hold its header, so its size can be read but its
        // pixels cannot. The astray region ends at 40 + 32 = 72, beyond the page's 64 texels.
        UseResources({
            {"page.png", AtlasPng()},
            {"quarters.sprite", SpriteEntry("")},
            {"cornered.sprite", SpriteEntry(R"(, "pivot": [0, 0])")},
            {"framed.sprite", SpriteEntry(R"(, "border": [75, 0, 0, 75])")},
            {"cut.png", AtlasPng().substr(0, 60)},
            {"cut.sprite", SpriteEntry("", "cut")},
            {"junk.png", "no picture"},
            {"junk.sprite", SpriteEntry("", "junk")},
            {"astray.sprite", R"({"texture": "page", "region": [40, 8, 32, 32], "size": [1, 1]})"},
            {"shaders/halves.glsl", R"(uniform vec4 _Left; uniform sampler2D _Right; uniform float _Split;
                 vec4 Shade() { return uv.x < _Split ? Premultiply(_Left) : Sample(_Right, uv); })"},
        });
        // Four units over 128 pixels make 32 pixels to the unit, the scale behind the pixel
        // numbers in the tests below.
        screen::Resize(128, 128);
        camera = AddCamera();
    }

    static Camera& AddCamera() {
        Node& node = AddComponent("Camera", R"("orthographicSize": 2)");
        // The camera looks along growing z, so a smaller z is nearer to it, and anything below -10
        // lies behind it.
        node.SetPosition({0, 0, -10});
        return node.Require<Camera>();
    }

    static Node& AddComponent(std::string_view type, std::string_view fields) {
        return Make(fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", type, fields));
    }

    static SpriteRenderer& AddPatch(Pixel color, float z = 0, Node* parent = nullptr) {
        // White texels times the colour give a plain square, two units wide, that fills the middle
        // four cells.
        auto& patch = Node::Create("Patch", parent).Add<SpriteRenderer>();
        patch.sprite = Sprite::FromTexture(Texture::White());
        patch.size = Vec2(2);
        patch.color = color.ToColor();
        patch.Owner().SetPosition({0, 0, z});
        return patch;
    }

    static std::string Screen() { return Sketch(render::Screenshot()); }
    static Pixel Middle() { return render::Screenshot().At(64, 64); }

    Ref<Camera> camera;
};

// A tint multiplies each channel: under #00ffff red turns black, white turns cyan, and green and
// blue stay.
TEST_F(Drawing, SpritesTakeTheirShape) {
    // The framed sprite keeps 0.75 unit at its left and top and stretches the rest over 3.25
    // units. Red takes 25 of the 125 parts stretched, 0.65 unit, so it ends at 1.4, just short of
    // the second letter's sample at 1.5. A size of 0 along an axis means the sprite's own.
    // Clockwise filling starts at the top, so three quarters leave out the upper left one.
    const std::pair<const char*, const char*> cases[] = {
        {R"("sprite": "quarters")", "..../.RG./.BW./...."},
        {R"("sprite": "quarters", "color": "#00ffff")", "..../..G./.BC./...."},
        {R"("sprite": "cornered")", "..RG/..BW/..../...."},
        {R"("sprite": "cornered", "flipX": true)", "GR../WB../..../...."},
        {R"("sprite": "cornered", "flipY": true)", "..../..../..BW/..RG"},
        {R"("sprite": "framed", "mode": "Sliced", "size": [4, 4])", "RGGG/BWWW/BWWW/BWWW"},
        {R"("sprite": "quarters", "mode": "Tiled", "size": [4, 0])", "..../RGRG/BWBW/...."},
        {R"("sprite": "cornered", "mode": "Tiled", "size": [1, 2], "flipX": true)", ".R../.B../..../...."},
        {R"("sprite": "quarters", "mode": "Filled", "size": 4, "fillAmount": 0.75)", "RRG./RRG./BBW./BBW."},
        {R"("sprite": "quarters", "mode": "Filled", "fillFrom": "Top", "fillAmount": 0.5)", "..../.RG./..../...."},
        {R"("sprite": "quarters", "mode": "Filled", "size": 4, "fillFrom": "Clockwise", "fillAmount": 0.75)",
         "..GG/..GG/BBWW/BBWW"},
        {R"("sprite": "quarters", "mode": "Filled", "fillFrom": "CounterClockwise", "fillAmount": 0.25)",
         "..../.R../..../...."},
    };
    for (const auto& [fields, sketch] : cases) {
        Node& node = AddComponent("SpriteRenderer", fields);
        EXPECT_EQ(Screen(), sketch) << fields;
        // Put away, or it would show behind the next case.
        node.SetActive(false);
    }
}

TEST_F(Drawing, LayerBeatsOrderWhichBeatsDepthWhichBeatsAge) {
    SpriteRenderer& red = AddPatch(RED);
    SpriteRenderer& green = AddPatch(GREEN);
    // Switching a renderer off and on does not make it the newest: green, created later, still
    // covers red.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_EQ(Middle(), GREEN);
    red.Owner().SetPosition({0, 0, -1});
    EXPECT_EQ(Middle(), RED);
    green.sortingOrder = 1;
    EXPECT_EQ(Middle(), GREEN);
    red.SetSortingLayer("Foreground");
    EXPECT_EQ(Middle(), RED);
}

TEST_F(Drawing, AGroupSortsAsOne) {
    Node& outer = AddComponent("SortingGroup", "");
    Node& inner = Node::Create("Inner", &outer);
    inner.Add<SortingGroup>();
    // The 9 counts only inside the inner group, which as a whole stands at 0 in the outer one,
    // below blue's 1.
    AddPatch(RED, -5, &inner).sortingOrder = 9;
    AddPatch(BLUE, 5, &outer).sortingOrder = 1;
    EXPECT_EQ(Middle(), BLUE);
    // Against the outer group green compares with the group's own order and depth, not with blue's
    // 1, and wins by being nearer. Once that group is off, blue's order counts directly.
    AddPatch(GREEN, -1);
    EXPECT_EQ(Middle(), GREEN);
    outer.Require<SortingGroup>().SetEnabled(false);
    EXPECT_EQ(Middle(), BLUE);
}

TEST_F(Drawing, BlendsCombineColors) {
    camera->background = {0.5f, 0.5f, 0.5f};
    // An alpha of 102 is 0.4, over a background of 127.5. Normal gives red 102 + 0.6 * 127.5 =
    // 178.5 and green 76.5. Add gives 229.5 and leaves green at 127.5. Multiply leaves red at
    // 127.5 and takes green down to 0.6 of it, 76.5.
    SpriteRenderer& patch = AddPatch({255, 0, 0, 102});
    for (const auto& [blend, red, green] :
         {std::tuple{Blend::Normal, 179, 77}, {Blend::Add, 230, 128}, {Blend::Multiply, 128, 77}}) {
        patch.OwnMaterial().blend = blend;
        EXPECT_NEAR(Middle().r, red, 2) << NameOf(blend);
        EXPECT_NEAR(Middle().g, green, 2) << NameOf(blend);
    }
}

TEST_F(Drawing, AMaskMarksItsOpaqueShapeForWhatComparesWithIt) {
    Image half(2, 1, {255, 255, 255, 0});
    half.At(0, 0) = WHITE;
    // The order of -1 draws the mask before the red square that compares with it. Only the left
    // half of its picture is opaque, so it marks the second column of the middle rows. Its white
    // never shows: under NotEqual those cells stay black.
    Node& mask = AddComponent("SpriteRenderer", R"("size": [2, 2], "sortingOrder": -1,
                                                   "material": {"stencil": {"write": true, "reference": 2}})");
    mask.Require<SpriteRenderer>().sprite = Sprite::FromTexture(std::make_shared<Texture>(half));
    SpriteRenderer& red = AddPatch(RED);
    red.size = Vec2(4);
    red.OwnMaterial().stencil.reference = 2;
    for (const auto& [compare, sketch] : {std::pair{StencilCompare::Equal, "..../.R../.R../...."},
                                          {StencilCompare::NotEqual, "RRRR/R.RR/R.RR/RRRR"},
                                          {StencilCompare::Always, "RRRR/RRRR/RRRR/RRRR"}}) {
        red.OwnMaterial().stencil.compare = compare;
        EXPECT_EQ(Screen(), sketch) << NameOf(compare);
    }
}

TEST_F(Drawing, TransparentTexelsLeaveNoFringe) {
    // The screen's middle falls between the two texels, where filtering mixes them evenly. Were
    // colours mixed without their alpha, the clear texel's red would come through at about 255 / 2
    // / 2 = 64, above the 40 that still counts as none, and the letter would be '?'.
    Image image(2, 1, {255, 0, 0, 0});
    image.At(0, 0) = GREEN;
    camera->background = GREEN.ToColor();
    AddPatch(WHITE).sprite = Sprite::FromTexture(std::make_shared<Texture>(image));
    EXPECT_EQ(Letter(Middle()), 'G');
}

TEST_F(Drawing, ASpriteCutToItsHullFillsLessAndDrawsTheSamePixelsAtEverySize) {
    // A soft disc off the middle, whose blur at coarse mipmap levels reaches well beyond it.
    constexpr int TEXELS = 256;
    Image disc(TEXELS, TEXELS);
    for (int y = 0; y < TEXELS; ++y) {
        for (int x = 0; x < TEXELS; ++x) {
            const Vec2 place = (Vec2(x, y) + 0.5f) / static_cast<float>(TEXELS);
            // The alpha falls to 1 at a sixth of the picture's width from the centre and to 0 at a
            // third, which leaves the corners empty for the hull to cut off.
            disc.At(x, y) = Pixel::From({1, place.x, place.y, 2 - 6 * glm::distance(place, Vec2(0.4f, 0.55f))});
        }
    }
    const auto texture = std::make_shared<Texture>(disc);
    const auto whole = Sprite::FromTexture(texture);
    const auto cut = Sprite::FromTexture(texture);
    cut->hull = SpriteHull::Of({TEXELS, TEXELS}, [&](int x, int y) { return disc.At(x, y).a; });
    ASSERT_TRUE(cut->hull);
    screen::Resize(TEXELS, TEXELS);
    camera->background = BLUE.ToColor();
    SpriteRenderer& sprite = AddPatch(WHITE);
    // A size of 0 draws the picture at its own size, 2.56 units for 256 texels.
    sprite.size = Vec2(0);
    // With a translucent colour, a pixel covered twice by the hull's triangles would differ from
    // the one drawn by the plain quad.
    sprite.color = Color(1, 1, 1, 0.8f);

    // The camera shows 64 pixels to the unit, so 1.5625 draws a texel to a pixel, and less samples coarser levels.
    for (const float scale : {3.0f, 1.5625f, 1.1f, 0.75f, 0.5f, 0.3f}) {
        sprite.Owner().SetLocalScale(scale);
        sprite.sprite = whole;
        const Image expected = render::Screenshot();
        sprite.sprite = cut;
        const Image drawn = render::Screenshot();
        EXPECT_TRUE(drawn.pixels == expected.pixels) << "at " << scale;
    }

    // A texel to a pixel, the corners' triangles are left out.
    sprite.Owner().SetLocalScale(1.5625f);
    // The sprite is drawn into a list of its own to get at its corners, with the same 64 pixels to
    // the unit as the screen has.
    DrawList list;
    list.SetPixelsPerWorldUnit(64);
    list.SetTransform(sprite.Owner().WorldMatrix());
    sprite.Draw(list);
    float area = 0;
    const auto corners = list.Vertices();
    // The corners form a fan round the first one. Each triangle is half the determinant of its two
    // sides, made positive so that the winding does not matter.
    for (size_t index = 2; index < corners.size(); ++index) {
        const glm::mat2 spans(corners[index - 1].position - corners[0].position,
                              corners[index].position - corners[0].position);
        area += std::abs(glm::determinant(spans)) / 2;
    }
    const Rect quad = *sprite.LocalBounds();
    // The bounds are local while the corners carry the node's transform, so the scale is applied
    // once for each axis.
    EXPECT_LT(area, 0.6f * quad.width * quad.height * 1.5625f * 1.5625f);
}

TEST_F(Drawing, TwoTexturesShareADrawCallAThirdTakesAnotherAndWhatIsOutOfViewCostsNone) {
    AddComponent("SpriteRenderer", R"("sprite": "quarters")");
    SpriteRenderer& other = AddPatch(RED);
    AddComponent("SpriteRenderer", R"("sprite": "framed", "material": {"blend": "Add", "color": "#f00"})");
    AddPatch(WHITE).sprite = Sprite::FromTexture(std::make_shared<Texture>(Image(1, 1, GREEN)));
    // The patch reaches one unit to each side: at 2.9 its edge is at 1.9, inside the view's 2, and
    // at 3.1 it is outside. The last place is behind the camera. Without the patch, the page and
    // the green picture are two textures and fit one call, in spite of the differing blend and
    // tint.
    const std::pair<Vec3, bool> places[] = {{{2.9f, 0, 0}, true}, {{3.1f, 0, 0}, false}, {{0, 0, -11}, false}};
    for (const auto& [position, visible] : places) {
        other.Owner().SetPosition(position);
        EXPECT_EQ(other.IsVisible(), visible);
        render::Screenshot();
        EXPECT_EQ(render::ScreenDrawCalls(), visible ? 2 : 1);
    }
}

TEST_F(Drawing, TwoTexturesInOneDrawCallEachShowTheirOwnPixels) {
    for (const auto& [colour, x] : {std::pair{RED, -1.0f}, std::pair{GREEN, 1.0f}}) {
        SpriteRenderer& patch = AddPatch(WHITE);
        patch.sprite = Sprite::FromTexture(std::make_shared<Texture>(Image(1, 1, colour)));
        patch.Owner().SetPosition({x, 0, 0});
    }
    // The sketch guards against a batch that gives both squares the same texture, which the draw
    // call count alone would not show.
    EXPECT_EQ(Screen(), "..../RRGG/RRGG/....");
    EXPECT_EQ(render::ScreenDrawCalls(), 1);
}

TEST_F(Drawing, TranslucentTexelsOverBlackGiveTheirLevelTimesTheirAlphaRounded) {
    // Straight grey at each alpha, over black, is grey of its level times its alpha.
    const std::pair<Pixel, uint8_t> cases[] = {
        {{255, 255, 255, 128}, 128}, {{200, 200, 200, 130}, 102}, {{255, 255, 255, 1}, 1}, {{200, 200, 200, 0}, 0}};
    SpriteRenderer& patch = AddPatch(WHITE);
    for (const auto& [texel, level] : cases) {
        patch.sprite = Sprite::FromTexture(Texture::FromFile(Image(1, 1, texel).EncodePng()));
        EXPECT_EQ(Middle(), (Pixel{level, level, level, 255})) << int(texel.r) << " at " << int(texel.a);
    }
}

TEST_F(Drawing, PremultipliedPicturesAreDrawnAsTheyAreAndReadBackStraight) {
    // The stored 100 already includes its alpha, so over black it is shown unchanged. Reading back
    // divides the alpha out again: 100 * 255 / 128 = 199.
    const auto page = Texture::FromFile(Image(1, 1, {100, 100, 100, 128}).EncodePng(), {}, Alpha::Premultiplied);
    const auto cutOut = Sprite::FromTexture(page)->CutOut();
    SpriteRenderer& patch = AddPatch(WHITE);
    for (const auto& texture : {page, cutOut}) {
        patch.sprite = Sprite::FromTexture(texture);
        EXPECT_EQ(Middle(), (Pixel{100, 100, 100, 255}));
        EXPECT_EQ(texture->ReadPixels().At(0, 0), (Pixel{199, 199, 199, 128}));
    }
}

TEST_F(Drawing, NewPicturesOfOneFrameAreDecodedTogetherAndEachShowsItsOwn) {
    // Files and cut-outs of one file, all first drawn in the same picture.
    const auto file = [](Pixel colour) { return Texture::FromFile(Image(1, 1, colour).EncodePng()); };
    const auto page = Texture::FromFile(AtlasPng(), {}, Alpha::Premultiplied);
    // Regions given in code count from the bottom, so (16, 88) is the atlas's blue quarter and
    // (32, 104) its green one.
    const std::shared_ptr<Texture> textures[] = {file(RED), file(GREEN),
                                                 Sprite::FromTexture(page, {16, 88, 16, 16}, Vec2(0.5f))->CutOut(),
                                                 Sprite::FromTexture(page, {32, 104, 16, 16}, Vec2(0.5f))->CutOut()};
    for (int index = 0; index < 4; ++index) {
        SpriteRenderer& patch = AddPatch(WHITE);
        patch.sprite = Sprite::FromTexture(textures[index]);
        patch.size = Vec2(1, 4);
        patch.Owner().SetPosition({index - 1.5f, 0, 0});
    }
    EXPECT_EQ(Screen(), "RGBG/RGBG/RGBG/RGBG");
}

TEST_F(Drawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    Camera& backdrop = AddCamera();
    backdrop.depth = -1;
    backdrop.background = BLUE.ToColor();
    backdrop.layerMask = LayerMask::Only("Far");
    // With its camera moved up and right by one, the red square lands one cell down and left of
    // the middle.
    backdrop.Owner().Translate({1, 1, 0});
    // Without clearing, this camera draws over what the deeper one left. Green covers red where
    // they meet, although red is the nearer of the two.
    camera->clears = false;
    camera->layerMask = LayerMask::Only("Default");
    AddPatch(RED, -1).Owner().layer = layers::Named("Far");
    AddPatch(GREEN);
    EXPECT_EQ(Screen(), "BBBB/BGGB/RGGB/RRBB");

    EXPECT_EQ(Camera::Main(), &backdrop);
    camera->main = true;
    // The mark outweighs the depth that made the backdrop the main camera before.
    EXPECT_EQ(Camera::Main(), camera.Get());
}

TEST_F(Drawing, ScreenPointsAgreeWithWhatIsDrawn) {
    screen::Resize(200, 100);
    camera->Owner().SetPosition({7, -3, -10});
    camera->Owner().SetAngle(30);
    SpriteRenderer& dot = AddPatch(RED);
    // At 100 pixels for four units the dot is 5 pixels wide, so a conversion that is off by more
    // than a few pixels misses it.
    dot.size = Vec2(0.2f);
    // The distance of 10 from the camera at z = -10 puts the dot at z = 0.
    dot.Owner().SetPosition(camera->ScreenToWorld({170, 20}, 10));
    EXPECT_EQ(render::Screenshot().At(170, 20), RED);
    EXPECT_LT(glm::distance(camera->WorldToScreen(dot.Owner().Position()), Vec2(170, 20)), 0.01f);
}

TEST_F(Drawing, ATextureCameraPaintsEveryFrameThoughTheScreenIsNotDrawn) {
    const auto canvas = std::make_shared<RenderTexture>(32, 32);
    camera->targetTexture = canvas;
    camera->clears = false;
    Node& brush = AddPatch(RED).Owner();
    Vec3 next(-1, 1, 0);
    // Each call takes the present place and leaves its opposite for the next, so two frames paint
    // the upper left and then the lower right. Both squares remain because the camera does not
    // clear.
    camera->beforeRender.Add([&] { brush.SetPosition(std::exchange(next, -next)); });
    RunFrames(2);
    EXPECT_EQ(Sketch(canvas->ReadPixels()), "RR  /RR  /  RR/  RR");

    // Over fresh blue, a red square can only have been painted after this point.
    canvas->Clear(BLUE.ToColor());
    camera->SetEnabled(false);
    RunFrames();
    camera->Render();
    EXPECT_EQ(Sketch(canvas->ReadPixels()), "BBBB/BBBB/BBRR/BBRR");

    brush.SetActive(false);
    // This camera shows one unit, just what the quad covers, so the screen repeats the canvas and
    // shows that it is neither turned over nor mirrored.
    AddCamera().orthographicSize = 0.5f;
    AddComponent("MeshRenderer", "").Require<MeshRenderer>().OwnMaterial().texture = canvas;
    EXPECT_EQ(Screen(), "BBBB/BBBB/BBRR/BBRR");
}

TEST_F(Drawing, ARenderTextureReadsBackWithStraightAlpha) {
    RenderTexture board(8, 8);
    board.Clear(Color::White());
    Material eraser;
    // Replace writes colour and alpha as they are given, which lets a clear quad erase the upper
    // half.
    eraser.blend = Blend::Replace;
    eraser.color = {1, 0.5f, 0, 0.5f};
    board.DrawQuad(nullptr, {0, 0, 4, 8}, eraser);
    eraser.color = Color::Clear();
    board.DrawQuad(nullptr, {0, 4, 8, 4}, eraser);

    EXPECT_EQ(Sketch(board.ReadPixels()), "    /    /??WW/??WW");
    // Straight alpha keeps red at 255 and green at 0.5 * 255, about 128; multiplied by the alpha
    // they would read 128 and 64.
    const Pixel orange = board.ReadPixels({1, 1}, {1, 1}).At(0, 0);
    EXPECT_EQ(orange.r, 255);
    EXPECT_NEAR(orange.g, 128, 2);
    EXPECT_NEAR(orange.a, 128, 1);
}

TEST_F(Drawing, AMaterialFeedsItsShaderAndAClonesOwnCopyIsItsOwn) {
    Node& quad = AddComponent(
        "MeshRenderer", R"("material": {"shader": "halves", "_Left": "#ff0", "_Right": "quarters", "_Split": 0.25})");
    // Four units wide, the quad's split at 0.25 falls after the first column.
    quad.SetLocalScale(4);
    EXPECT_EQ(Screen(), "YRGG/YRGG/YBWW/YBWW");

    Node& clone = Clone(quad);
    // A split of 1 makes the clone all yellow. It covers the last column, while the original's
    // first columns must look as before.
    clone.Require<MeshRenderer>().OwnMaterial().Set("_Split", 1.0f);
    clone.Translate({3, 0, 0});
    EXPECT_EQ(Screen(), "YRGY/YRGY/YBWY/YBWY");
}

TEST_F(Drawing, ATextureShowsPatchesMadeBeforeAndAfterItWasFirstDrawn) {
    const auto texture = std::make_shared<Texture>(Image(512, 512, WHITE));
    AddPatch(WHITE).sprite = Sprite::FromTexture(texture);
    // This piece arrives before GL has the texture and the next one after, so both ways of
    // updating are covered.
    texture->Update(0, 256, Image(256, 256, RED));
    EXPECT_EQ(Screen(), "..../.RW./.WW./....");
    texture->Update(256, 0, Image(256, 256, BLUE));
    EXPECT_EQ(Screen(), "..../.RW./.WB./....");
    // 300 + 256 = 556 goes beyond the 512 texels.
    EXPECT_THROW(texture->Update(300, 0, Image(256, 1)), std::out_of_range);
}

TEST_F(Drawing, WhatTexturesTakeInGLIsCountedFromTheirFirstDrawingUntilTheyGo) {
    const int64_t before = Texture::ResidentBytes();
    auto plain = std::make_shared<Texture>(Image(64, 32, WHITE), Sampling{.mipmaps = false});
    auto smooth = std::make_shared<Texture>(Image(64, 64, RED));
    EXPECT_EQ(Texture::ResidentBytes(), before) << "nothing is sent before it is drawn";
    SpriteRenderer& first = AddPatch(WHITE);
    SpriteRenderer& second = AddPatch(WHITE);
    first.sprite = Sprite::FromTexture(plain);
    second.sprite = Sprite::FromTexture(smooth);
    Screen();
    // Without mipmaps a texture counts its plain 64 * 32 * 4 = 8192 bytes. With them it counts a
    // third more than its finest level, 65536 / 3 = 21845 in whole numbers.
    EXPECT_EQ(Texture::ResidentBytes(), before + 64 * 32 * 4 + 64 * 64 * 4 * 4 / 3);
    plain->Unload();
    EXPECT_EQ(Texture::ResidentBytes(), before + 64 * 64 * 4 * 4 / 3);
    Screen();
    EXPECT_EQ(Texture::ResidentBytes(), before + 64 * 32 * 4 + 64 * 64 * 4 * 4 / 3) << "drawn again, sent again";
    first.Owner().Destroy();
    second.Owner().Destroy();
    // The patches refer to the textures through their sprites, so they are destroyed and a frame
    // is run before the last references go.
    RunFrames(1);
    plain.reset();
    smooth.reset();
    EXPECT_EQ(Texture::ResidentBytes(), before);
}

TEST_F(Drawing, ATextureDrawnSmallShowsTheMeanOfItsTexels) {
    Image stripes(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) stripes.At(x, y) = x % 2 ? RED : BLUE;
    }
    // The same stripes are tried as an image from memory and as a file, which take different
    // routes to GL.
    for (const auto& texture : {std::make_shared<Texture>(stripes), Texture::FromFile(stripes.EncodePng())}) {
        AddPatch(WHITE).sprite = Sprite::FromTexture(texture);
        // 64 texels over 64 pixels, then over 8.
        EXPECT_EQ(Middle(), stripes.At(32, 32));
        // Each pixel now covers eight texels across, four red and four blue, so both channels
        // average 127.5. Picking single texels instead would give a plain colour.
        scenes::FindByName("Patch")->SetLocalScale(0.125f);
        const Pixel mean = Middle();
        EXPECT_NEAR(mean.r, 128, 2);
        EXPECT_NEAR(mean.b, 128, 2);
        scenes::FindByName("Patch")->Destroy();
        // The frame lets the destroyed patch go, so that the next search by name finds the new
        // one.
        RunFrames();
    }
}

TEST_F(Drawing, APageWithBlocksGoesToGLAsThemInAQuarterOfTheMemoryUntilItIsDrawnInto) {
    const auto page = Texture::FromFile(Image(64, 64, GREEN).EncodePng(), {}, Alpha::Premultiplied);
    // Blocks of another colour show which of the two GL has.
    std::string file = blocks::Chain::Encode(Image(64, 64, BLUE), Texture::SMALLEST_MIPMAP_LEVEL + 1);
    // The source reads the variable by reference, so assigning to it later changes what the page
    // gets the next time it is sent to GL.
    page->SetBlocksSource([&] { return std::optional(file); });
    SpriteRenderer& patch = AddPatch(WHITE);
    const int64_t before = Texture::ResidentBytes();
    patch.sprite = Sprite::FromTexture(page);
    // 64 texels over 8 pixels: the finer levels stay out of GL.
    patch.size = Vec2(0.25f);
    EXPECT_EQ(Middle(), BLUE);
    // Of the levels 64, 32, 16 and 8, the first two are left out. The 8 pixels drawn call for the
    // last one, and one finer level is kept beside it.
    EXPECT_EQ(page->LeftOutLevels(), 2);
    EXPECT_TRUE(page->IsInBlocks());
    EXPECT_EQ(Texture::ResidentBytes() - before, blocks::Bytes(16, 16) + blocks::Bytes(8, 8));
    patch.size = Vec2(4);
    EXPECT_EQ(Middle(), BLUE);
    EXPECT_TRUE(page->IsInBlocks());
    EXPECT_EQ(Texture::ResidentBytes() - before,
              blocks::Bytes(64, 64) + blocks::Bytes(32, 32) + blocks::Bytes(16, 16) + blocks::Bytes(8, 8));

    file = blocks::Chain::Encode(Image(30, 32, BLUE), Texture::SMALLEST_MIPMAP_LEVEL + 1);
    // Unloading makes the page ask its source again; otherwise the new blocks would go unnoticed.
    page->Unload();
    patch.size = Vec2(4);
    EXPECT_EQ(Middle(), GREEN) << "blocks of the wrong size are not taken";
    EXPECT_FALSE(page->IsInBlocks());
    EXPECT_EQ(Texture::ResidentBytes() - before, 64 * 64 * 4 * 4 / 3);
    EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(HasSubstr("do not fit")));

    file = blocks::Chain::Encode(Image(64, 64, BLUE), Texture::SMALLEST_MIPMAP_LEVEL + 1);
    page->Unload();
    EXPECT_EQ(Middle(), BLUE);
    // Drawing into the page gives up the blocks: it then shows the red and no longer counts as
    // being in blocks.
    page->Update(0, 0, Image(64, 64, RED));
    EXPECT_EQ(Middle(), RED);
    EXPECT_FALSE(page->IsInBlocks());
}

TEST_F(Drawing, APictureDrawnSmallGoesToGLWithoutTheLevelsThatItDoesNotShowUntilItIsDrawnLarger) {
    // Detail at every scale, so that a level left out too many would show.
    Image pixels(512, 512);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            pixels.At(x, y) = {static_cast<uint8_t>((x * 37) ^ (y * 11)), static_cast<uint8_t>(x ^ y),
                               static_cast<uint8_t>(x * y / 512), 255};
        }
    }
    const auto file = Texture::FromFile(pixels.EncodePng());
    // Made from an image in memory, this one serves as the reference that the file's pictures are
    // compared with.
    const auto kept = std::make_shared<Texture>(pixels);
    const auto largestDifference = [](const Image& one, const Image& other) {
        int largest = 0;
        for (size_t index = 0; index < one.pixels.size(); ++index) {
            const Pixel a = one.pixels[index];
            const Pixel b = other.pixels[index];
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        return largest;
    };
    SpriteRenderer& patch = AddPatch(WHITE);
    const int64_t before = Texture::ResidentBytes();
    // 512 texels over 64 pixels, then over 512.
    for (const auto& [size, leftOut] : {std::pair(2.0f, 2), std::pair(16.0f, 0)}) {
        patch.size = Vec2(size);
        patch.sprite = Sprite::FromTexture(kept);
        const Image expected = render::Screenshot();
        patch.sprite = Sprite::FromTexture(file);
        EXPECT_LE(largestDifference(render::Screenshot(), expected), 2) << size;
        EXPECT_EQ(file->LeftOutLevels(), leftOut) << size;
    }
    // Both textures are whole by now, hence twice the full mipmapped size.
    EXPECT_EQ(Texture::ResidentBytes() - before, 2 * 512 * 512 * 4 * 4 / 3);

    // What is drawn into, or sampled by a shader of its own, goes to GL whole.
    file->Unload();
    patch.size = Vec2(2);
    Screen();
    EXPECT_EQ(file->LeftOutLevels(), 2);
    file->Update(0, 0, Image(256, 256, RED));
    // The patch starts at pixel 32 with 8 texels to a pixel, so pixel 48 shows texel 128, inside
    // the red 256.
    EXPECT_EQ(render::Screenshot().At(48, 48), RED);
    EXPECT_EQ(file->LeftOutLevels(), 0);
    // With the split at 0 the shader samples the picture everywhere. The quad is just 8 pixels
    // wide, and still no level may be left out.
    Node& quad = AddComponent("MeshRenderer", R"("material": {"shader": "halves", "_Split": 0})");
    const auto shaded = Texture::FromFile(pixels.EncodePng());
    quad.Require<MeshRenderer>().OwnMaterial().Set("_Right", shaded);
    quad.SetLocalScale(0.25f);
    Screen();
    EXPECT_EQ(shaded->LeftOutLevels(), 0);
    EXPECT_EQ(shaded->Width(), 512);
}

TEST_F(Drawing, ALineKeepsItsWidthRoundACornerAndIgnoresItsNode) {
    Node& line = AddComponent("LineRenderer", R"("points": [[-1.5, 1.5], [1.5, 1.5], [1.5, -0.5]], "width": 0.5,
                                                 "startColor": "#0f0", "endColor": "#0f0")");
    // Were the points relative to the node, this would carry the line out of view.
    line.SetPosition({9, 9, 0});
    const Image picture = render::Screenshot();
    EXPECT_EQ(Sketch(picture), "GGGG/...G/...G/....");
    // The width of 0.5 is 16 pixels round y = 64 + 1.5 * 32 = 112, so 7 pixels below the centre is
    // still inside and 10 is outside.
    EXPECT_EQ(Letter(picture.At(90, 112 - 7)), 'G');
    EXPECT_EQ(Letter(picture.At(90, 112 - 10)), '.');
}

TEST_F(Drawing, AnOverlayIsDrawnInPixelsOverEveryCameraAndCanBeClipped) {
    struct Badge : Renderer {
        bool IsOverlay() const override { return true; }
        void Draw(DrawList& list) override {
            // The clip is the upper left quarter of the screen and the quad starts at x = 32, so
            // what remains is the second column of the upper two rows.
            list.SetClip(Rect{0, 64, 64, 64});
            list.AddQuad(nullptr, {32, 0, 96, 128}, {}, BLUE.ToColor());
        }
    };
    Node::Create("Badge").Add<Badge>();
    AddPatch(RED).sortingOrder = 100;
    EXPECT_EQ(Screen(), ".B../.BR./.RR./....");
    // With no camera on, the red square goes but the overlay stays.
    camera->SetEnabled(false);
    EXPECT_EQ(Screen(), ".B../.B../..../....");
}

TEST_F(Drawing, AFileReadAgainIsReadEachTimeItGoesToGLAndIsClearOnceItIsGone) {
    const std::string png = Image(1, 1, RED).EncodePng();
    int reads = 0;
    const auto texture = Texture::FromFileReadAgain(png, [&] {
        // Two reads succeed and the third throws, which has to end as a logged error and an empty
        // picture, not as an exception out of the drawing.
        if (++reads > 2) throw DataError("the bundle is gone");
        return std::string(png);
    });
    AddPatch(WHITE).sprite = Sprite::FromTexture(texture);
    EXPECT_EQ(reads, 0) << "nothing is read before it is drawn";
    for (const char* sketch : {"..../.RR./.RR./....", "..../.RR./.RR./....", "..../..../..../...."}) {
        EXPECT_EQ(Screen(), sketch);
        // Without this the texture would stay in GL and the next screenshot would not read the
        // file again.
        texture->Unload();
    }
    EXPECT_EQ(reads, 3);
    EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(HasSubstr("the bundle is gone")));
}

TEST_F(Drawing, DamagedPicturesAndShadersAreLoggedAndTheRestIsDrawn) {
    EXPECT_FALSE(assets::Load<Sprite>("junk"));
    EXPECT_FALSE(assets::Load<Sprite>("astray"));
    // This sprite loads, since its page fails only when its pixels are decoded for drawing. It
    // sorts above the green patch, so green in the sketch means that nothing of it was drawn.
    AddComponent("SpriteRenderer", R"("sprite": "cut", "sortingOrder": 1)");
    // The patch must still appear in its own colour although its shader does not compile.
    AddPatch(GREEN).OwnMaterial().shader = Shader::FromSource("vec4 Shade() { return nonsense; }");
    EXPECT_EQ(Screen(), "..../.GG./.GG./....");
    // The damaged page is recognised in the log by its size, 64x128, which its header still gives.
    for (const char* culprit : {"junk", "astray", "64x128", "nonsense"}) {
        EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(HasSubstr(culprit)));
    }
}

}  // namespace
