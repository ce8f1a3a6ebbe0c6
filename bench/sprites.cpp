/*
 * Draws the same 2,000 drifting sprites in turn through the engine and with one raw glDrawArrays,
 * both into one render texture, and answers the median time of each. In each turn the engine's
 * frame moves the nodes first, then RawQuads::Prepare reads their positions untimed, and only
 * clearing and drawing are timed. At the end a screenshot is compared with the raw picture, so
 * that no figures are answered if the two differ too much.
 */
#include <GLES3/gl3.h>

#include "benchmarks.h"
#include "engine/core/frame.h"
#include "engine/core/rng.h"
#include "engine/platform/screen.h"
#include "engine/register.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_loop.h"

namespace {

constexpr int SPRITE_COUNT = 2000;
constexpr int SPRITE_PIXELS = 32;
constexpr int WARM_UP_FRAMES = 20;
constexpr int MEASURED_FRAMES = 400;
constexpr float FRAME_SECONDS = 1.0f / 60;
/// The two ways of drawing round positions differently, so their pictures differ a little.
constexpr double MAX_MEAN_DIFFERENCE = 0.5;

Vec2 HalfView() {
    return screen::Size() / PIXELS_PER_UNIT / 2.0f;
}

/// Drifts about, and bounces off the edges of the view.
class Drifter : public Component {
    void OnFrame() override {
        const Vec3 position = Owner().LocalPosition();
        // Points the velocity back inwards instead of flipping its sign: a sprite still outside in
        // the next frame would otherwise turn outwards again and could stick at the edge. Past the
        // right edge, -position.x is negative, so the speed stays and the direction becomes left.
        if (std::abs(position.x) > limit.x) velocity.x = std::copysign(velocity.x, -position.x);
        if (std::abs(position.y) > limit.y) velocity.y = std::copysign(velocity.y, -position.y);
        Owner().SetLocalPosition(position + Vec3(velocity * frame::Delta(), 0));
    }

    Vec2 limit = HalfView();
    Vec2 velocity = rng::InsideUnitCircle();
};

std::shared_ptr<Texture> MakeSoftBall() {
    Image image(SPRITE_PIXELS, SPRITE_PIXELS);
    for (int y = 0; y < SPRITE_PIXELS; ++y) {
        for (int x = 0; x < SPRITE_PIXELS; ++x) {
            const Vec2 place = (Vec2(x, y) + 0.5f) / static_cast<float>(SPRITE_PIXELS);
            // The half pixel above samples at pixel centres. The last value, 2 - 4 * distance,
            // reaches 1 at 0.25 from the centre and 0 at 0.5, which gives a solid core and a soft
            // rim.
            image.At(x, y) = Pixel::From({1, place.x, place.y, 2 - 4 * glm::distance(place, Vec2(0.5f))});
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

std::vector<Node*> ScatterSprites(const std::shared_ptr<Sprite>& sprite) {
    std::vector<Node*> nodes;
    for (int count = 0; count < SPRITE_COUNT; ++count) {
        Node& node = *nodes.emplace_back(&Node::Create("Ball"));
        node.SetPosition(Vec3(HalfView() * Vec2(rng::Real(-1, 1), rng::Real(-1, 1)), 0));
        node.Add<SpriteRenderer>().sprite = sprite;
        node.Add<Drifter>();
    }
    return nodes;
}

/// The least that GL can be asked to do for the same picture: a clear and one call, from a buffer filled beforehand.
class RawQuads {
public:
    // Borrows the names of the framebuffer and the texture, so both must outlive this object.
    RawQuads(RenderTexture& target, const Texture& texture)
        : framebuffer(target.Open().framebuffer), picture(texture.Handle()), program(glCreateProgram()) {
        AttachStage(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec4 corner;
            out vec2 uv;
            void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })");
        AttachStage(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            uniform sampler2D picture;
            in vec2 uv;
            out vec4 fragment;
            void main() { fragment = texture(picture, uv); })");
        glLinkProgram(program);
        glGenVertexArrays(1, &layout);
        glGenBuffers(1, &buffer);
    }

    void Prepare(const std::vector<Node*>& nodes) {
        constexpr float SIDE = SPRITE_PIXELS / PIXELS_PER_UNIT;
        corners.clear();
        for (const Node* node : nodes) {
            for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
                // Half the view is 1 in clip space, so dividing by it puts a corner at the edge of
                // the view on 1 or -1. The camera stands at x 0 and y 0, so no offset is needed.
                corners.emplace_back((Vec2(node->Position()) + (uv - 0.5f) * SIDE) / HalfView(), uv);
            }
        }
        // The state is set anew each turn, since the engine's frame draws with GL in between.
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // 2,000 sprites of six corners, at 16 bytes each, are 192,000 bytes.
        glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Vec4), corners.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glUseProgram(program);
        glBindTexture(GL_TEXTURE_2D, picture);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 1);
    }

    void Draw() const {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    }

private:
    void AttachStage(GLenum kind, const char* source) const {
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &source, nullptr);
        glCompileShader(stage);
        glAttachShader(program, stage);
    }

    GLuint framebuffer;
    GLuint picture;
    GLuint program;
    GLuint layout = 0;
    GLuint buffer = 0;
    std::vector<Vec4> corners;
};

// Averages the difference of the green channel over the pixels of a, so b needs at least as many.
// Green grows from left to right in the ball, so a sprite shifted sideways shows in it.
void RequireAlike(const Image& a, const Image& b) {
    double difference = 0;
    for (size_t index = 0; index < a.pixels.size(); ++index) {
        difference += std::abs(a.pixels[index].g - b.pixels[index].g);
    }
    if (difference / a.pixels.size() > MAX_MEAN_DIFFERENCE) {
        throw std::runtime_error("the engine and the raw call drew different pictures");
    }
}

}  // namespace

Value BenchSprites() {
    RegisterEngine();
    const auto target = std::make_shared<RenderTexture>(screen::Width(), screen::Height());
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.Owner().SetPosition({0, 0, -10});
    camera.orthographicSize = HalfView().y;
    camera.targetTexture = target;
    const auto sprite = Sprite::FromTexture(MakeSoftBall());
    const std::vector<Node*> nodes = ScatterSprites(sprite);
    RawQuads rawQuads(*target, *sprite->texture);

    // The two take turns, so that a busy machine slows both alike.
    Timings engine;
    Timings raw;
    for (int turn = -WARM_UP_FRAMES; turn < MEASURED_FRAMES; ++turn) {
        // Turns -20 to -1 only warm up; their samples are dropped here.
        if (turn == 0) engine = raw = {};
        engine.Measure([] {
            game_loop::RunFrame(FRAME_SECONDS);
            glFinish();
        });
        rawQuads.Prepare(nodes);
        raw.Measure([&] {
            rawQuads.Draw();
            glFinish();
        });
    }

    // With the camera off the target, the screenshot leaves the last raw picture there untouched.
    // No frame step runs in between, so both show the same positions.
    camera.targetTexture = nullptr;
    RequireAlike(render::Screenshot(), target->ReadPixels());
    game_loop::Shutdown();
    return Value::Map{
        {"frameMs", engine.MedianMs()}, {"rawMs", raw.MedianMs()}, {"drawCalls", render::ScreenDrawCalls()}};
}
