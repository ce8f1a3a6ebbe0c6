/*
 * Loads the dancing and the flying prototype once for each of four screen shapes and checks that
 * figures lie wholly on the screen and that pads and margins are large enough. Open has to come
 * first in a test, because it sets size and scene before the game runs and the measuring helpers
 * read the main camera of the opened scene.
 */
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "journeys/journey.h"

namespace {

struct Screen {
    const char* name;
    Vec2i size;
};

const Screen SCREENS[] = {
    {"Wide", {1280, 720}}, {"Tall", {720, 1280}}, {"Square", {1024, 768}}, {"Widest", {1680, 720}}};

/// The prototypes on every shape of screen: what the child must see and touch is whole, in view and large enough.
class PrototypeScreens : public Journey, public testing::WithParamInterface<Screen> {
protected:
    void Open(const char* scene) {
        player.setup.size = GetParam().size;
        player.setup.scene = scene;
        player.UntilScene(scene);
        player.Wait(0.5);
    }

    /// Whether the whole figure of a creature, tail and horn too, lies on the screen.
    testing::AssertionResult WhollyInView(const char* path) {
        // Two opposite corners of the world box are enough here only because the camera is not
        // expected to be turned.
        const Camera& camera = *Camera::Main();
        const Bounds bounds = player.Until(path).node->Require<Rig>().WorldBounds();
        const Vec2 low = camera.WorldToScreen(bounds.min);
        const Vec2 high = camera.WorldToScreen(bounds.max);
        const Vec2 size = Vec2(GetParam().size);
        if (low.x >= 0 && low.y >= 0 && high.x <= size.x && high.y <= size.y) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << path << " spans " << low.x << "," << low.y << " to " << high.x << "," << high.y;
    }

    // The orthographic size is half the height of the view, so a 720 pixel screen with a size of 5
    // gives 720 / 10 = 72 pixels to a unit.
    float PixelsPerUnit() { return GetParam().size.y / (2 * Camera::Main()->orthographicSize); }
};

}  // namespace

TEST_P(PrototypeScreens, TheDancersAreInViewAndThePadsLargeEnoughToTouch) {
    Open("DancingPrototype");
    EXPECT_TRUE(WhollyInView("/Player/Figure"));
    EXPECT_TRUE(WhollyInView("/Opponent/Figure"));
    constexpr float PAD = 1.54f;
    // The screen's height cancels out on both sides: the check holds while the orthographic size
    // is at most 1.54 * 9 / 2 = 6.93, whatever the shape.
    EXPECT_GE(PAD * PixelsPerUnit(), GetParam().size.y / 9.0f);
    for (const char* pad : {"/Floor/Up", "/Floor/Right", "/Floor/Down", "/Floor/Left"}) {
        EXPECT_TRUE(player.Until(pad).IsOnScreen()) << pad;
    }
}

TEST_P(PrototypeScreens, TheFlyingCreatureIsInViewWellClearOfTheLeftEdge) {
    Open("FlyingPrototype");
    EXPECT_TRUE(WhollyInView("/Flyer/Figure"));
    // Dividing by the scale turns pixels into world units, so one margin serves every screen.
    const float fromLeft = player.Until("/Flyer").Screen().x / PixelsPerUnit();
    EXPECT_GE(fromLeft, 1.9f) << "units of warning behind it";
}

INSTANTIATE_TEST_SUITE_P(Prototypes, PrototypeScreens, testing::ValuesIn(SCREENS),
                         [](const auto& row) { return std::string(row.param.name); });
