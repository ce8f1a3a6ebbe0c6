/*
 * Shows and hides the launch splash over a scene whose colours tell what is on top: red is the
 * interface, green the bare camera, and sky blue the splash picture. The tests reach the current
 * splash through the static sLastStaticSplash, so Show has to come before Quad or Picture is used.
 * Fading out takes frames, which is why checks after Hide first run 0.6 seconds.
 */
#include "shell/launch/static_splash.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "shell/shell_test.h"

using YUVEX::StaticSplash;

namespace {

constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel RED{255, 0, 0, 255};

class Splash : public ShellTest {
protected:
    Splash() {
        Camera& camera = Node::Create("Camera").Add<Camera>();
        camera.background = GREEN.ToColor();
        camera.Owner().SetPosition({0, 0, -10});
        // Even an interface laid over the whole screen is hidden.
        Make(R"({"components": {"Canvas": {}, "UiImage": {"color": "#ff0000"}}})");
    }

    static Node& Quad() { return *StaticSplash::sLastStaticSplash->Owner().Find("__splashQuad"); }
    static Texture& Picture() { return *Quad().Require<MeshRenderer>().material->texture; }
    /// The top-left pixel, where the sky is.
    static Pixel Corner() {
        const Image shot = render::Screenshot();
        // Rows count from the bottom: of 90 rows this reads row 87, two below the top one.
        return shot.At(2, shot.height - 3);
    }
};

TEST_F(Splash, CoversTheSceneWithThePictureForTheScreensShape) {
    struct Case {
        Vec2i screen;
        bool wide;
    };
    // A square screen counts as upright and gets the tall picture.
    for (const Case& c : {Case{{160, 90}, true}, Case{{90, 160}, false}, Case{{100, 100}, false}}) {
        SCOPED_TRACE(c.screen.x);
        screen::Resize(c.screen.x, c.screen.y);
        StaticSplash::Show("splash/launch");
        RunFrames();
        EXPECT_EQ(Picture().Width() > Picture().Height(), c.wide);

        const Camera& camera = StaticSplash::sLastStaticSplash->Owner().Require<Camera>();
        // The orthographic size is half the height of the view.
        const Vec2 view(2 * camera.orthographicSize * camera.Aspect(), 2 * camera.orthographicSize);
        const Vec2 shown(Quad().LocalScale());
        // Ratios of 1 and 1.25, say, mean that one side fits exactly and a fifth of the other is
        // cut off; below 1 the scene would show at an edge.
        EXPECT_NEAR(std::min(shown.x / view.x, shown.y / view.y), 1, 1e-3) << "it covers the view, cropped one way";
        EXPECT_NEAR(shown.x / shown.y, float(Picture().Width()) / Picture().Height(), 1e-3);
        const Pixel sky = Corner();
        // Red and green both have no blue, and the limit on green rules out white.
        EXPECT_GT(sky.b, 200);
        EXPECT_LT(sky.g, 220);

        StaticSplash::Hide();
        RunSeconds(0.6);
        EXPECT_EQ(Corner(), RED);
    }
}

TEST_F(Splash, OnlyOneAtATimeAndAHideNeedsAShow) {
    StaticSplash::Show("splash/launch");
    const Ref<StaticSplash> first = StaticSplash::sLastStaticSplash;
    StaticSplash::Show("splash/launch");
    EXPECT_EQ(StaticSplash::sLastStaticSplash, first);
    EXPECT_EQ(Logged(LogLevel::Error).size(), 1u);

    // Hide gives up the place at once, before the fade ends, so the next Show logs no error.
    StaticSplash::Hide();
    StaticSplash::Show("splash/launch");
    EXPECT_NE(StaticSplash::sLastStaticSplash, first) << "a new one may come while the old one fades";
    RunSeconds(0.6);
    // The reference turns empty when the faded splash is destroyed.
    EXPECT_FALSE(first);
    StaticSplash::Hide();
    // Nothing is shown any more, so this one logs the second error.
    StaticSplash::Hide();
    EXPECT_EQ(Logged(LogLevel::Error).size(), 2u);
}

TEST_F(Splash, WithoutAPictureItIsAnEmptyQuadOverTheView) {
    StaticSplash::Show("splash/none");
    RunFrames();
    EXPECT_FALSE(Quad().Require<MeshRenderer>().material->texture);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

}  // namespace
