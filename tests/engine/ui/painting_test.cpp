/*
 * Draws images, masks and text, then reads the screenshot back to check colours at chosen points
 * or the box around all pixels of one colour. Points and boxes count from the middle of a 1280 by
 * 720 screen. Pure red, green, blue and black are used so that exact comparison can tell the
 * layers apart. Each reading renders a new picture, so a change to a component counts from the
 * next one.
 */
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "support/interface.h"

namespace {

constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

class Painting : public Interface {
protected:
    // The black background makes an undrawn pixel equal to BLACK, on which the checks for holes
    // and cut edges rest.
    Painting() { Make(R"({"components": {"Camera": {"background": "#000"}}})"); }

    static Pixel At(int x, int y) { return render::Screenshot().At(640 + x, 360 + y); }

    /// The box around all pixels of that colour, from the middle of the screen.
    static Rect Ink(Pixel color) {
        const Image picture = render::Screenshot();
        // Starting from opposite infinities lets the first match set both corners. If nothing
        // matches, low stays above high and the result is an empty rectangle.
        Vec2 low(INFINITY);
        Vec2 high(-INFINITY);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y) != color) continue;
                low = glm::min(low, Vec2(x, y));
                // One is added to reach the far edge of the pixel, so a single pixel has a width
                // of 1 and not 0.
                high = glm::max(high, Vec2(x, y) + 1.0f);
            }
        }
        return low.x < high.x ? Rect::FromCorners(low - MIDDLE, high - MIDDLE) : Rect{};
    }

    // The fields are pasted as they are behind the colour, so they must be valid JSON members.
    // Doubled braces are how fmt writes a single one.
    Text& Label(std::string_view fields) {
        Show(fmt::format(R"({{"name": "Label", "components": {{"UiRect": {{"size": [300, 200]}},
                                                              "Text": {{"color": "#f00", {}}}}}}})",
                         fields));
        return Named("Label").Require<Text>();
    }
};

TEST_F(Painting, LaterNodesCoverEarlierOnesUnlessACanvasSortsThem) {
    Show(R"({"components": {"Canvas": {"sortingOrder": 1}},
             "children": [{"components": {"UiImage": {"color": "#00f"}, "UiRect": {"size": [10, 10]}}}]},
            {"components": {"UiImage": {"color": "#f00"}}},
            {"components": {"UiImage": {"color": "#0f0", "sprite": "test/dot"}}},
            {"components": {"UiImage": {"color": "#f00"}, "UiRect": {"size": [30, 30]}}},
            {"components": {"UiImage": {}, "UiRect": {"at": [200, 0]}, "CanvasGroup": {"alpha": 0.5}}})");
    // From the middle outwards the layers end at 5, 15, 30 and 50 pixels. The blue square comes
    // first in the tree and is on top only through its canvas's sorting order.
    EXPECT_EQ(At(0, 0), BLUE);
    EXPECT_EQ(At(10, 0), RED);
    EXPECT_EQ(At(22, 0), GREEN);
    EXPECT_EQ(At(40, 0), RED);
    EXPECT_NEAR(At(200, 0).r, 128, 2);
}

TEST_F(Painting, MasksCutPicturesAndTextToTheirShape) {
    struct Case {
        const char* node;
        const char* mask;
        Vec2i inside;
        Vec2i outside;
    };
    // Both children are far larger than the mask of 100 by 100, so whatever is seen outside has
    // leaked. Turned by 45 degrees, the square reaches 70.7 along the axis, which takes in (65,
    // 0), but only 50 along the diagonal, which leaves out (40, 40) at a distance of 56.6.
    for (const Case& each :
         {Case{"", "", {47, 47}, {53, 0}}, Case{"", R"("radius": 40)", {47, 0}, {45, 45}},
          Case{"", R"("sprite": "test/cup")", {40, 30}, {0, 30}}, Case{R"("rotation": 45,)", "", {65, 0}, {40, 40}}}) {
        Show(fmt::format(R"({{{} "components": {{"Mask": {{{}}}}}, "children": [
            {{"components": {{"UiImage": {{"color": "#f00"}}, "UiRect": {{"size": [900, 900]}}}}}},
            {{"components": {{"Text": {{"text": "田", "size": 400, "outline": 40, "fit": "None", "color": "#f00"}}}}}}]}})",
                         each.node, each.mask));
        EXPECT_NE(At(each.inside.x, each.inside.y), BLACK) << each.node << each.mask;
        EXPECT_EQ(At(each.outside.x, each.outside.y), BLACK) << each.node << each.mask;
        EXPECT_EQ(At(-120, 0), BLACK);
        // Hidden so that this case's pictures cannot show up in the next one's readings.
        canvas->SetActive(false);
    }
}

TEST_F(Painting, APictureRoundsEachCornerByItsOwnRadius) {
    Show(R"({"name": "Tag", "components": {"UiRect": {"size": [100, 100]}, "RawImage": {"color": "#f00"}}})");
    auto& tag = Named("Tag").Require<RawImage>();
    // Top left, top right, bottom right, bottom left.
    tag.cornerRadii = Vec4(0, 40, 0, 40);
    RunFrames();
    EXPECT_EQ(At(-49, 49), RED);
    // The arc of this corner is centred on (10, 10) with radius 40, and (48, 48) is about 54 away,
    // so it is cut off.
    EXPECT_EQ(At(48, 48), BLACK);
    EXPECT_EQ(At(48, -49), RED);
    EXPECT_EQ(At(-49, -49), BLACK);
    // Beside the bottom-left arc but within it: the distance from its centre at (-10, -10) is
    // about 36, less than 40.
    EXPECT_EQ(At(-45, -20), RED);
}

TEST_F(Painting, EnglishAndChineseLettersHaveTheirShapes) {
    Text& label = Label(R"("text": "O", "size": 100)");
    EXPECT_NEAR(Ink(RED).height, 70, 5);
    EXPECT_NEAR(glm::length(Ink(RED).Center()), 0, 6);
    // The middle of an O is its hole; a filled box in place of the letter would be red here.
    EXPECT_EQ(At(0, 0), BLACK);

    // One stroke across, and then a cross: neither is the box of a missing letter.
    label.text = "一";
    EXPECT_NEAR(Ink(RED).width, 90, 10);
    EXPECT_LT(Ink(RED).height, 20);
    label.text = "十";
    EXPECT_NEAR(Ink(RED).height, 90, 10);
    EXPECT_EQ(At(0, -30), RED);
    // Between the arms of the cross, so it must be empty while the upright stroke at (0, -30) is
    // drawn.
    EXPECT_EQ(At(30, -30), BLACK);
}

TEST_F(Painting, LongTextsWrapAndShrinkIntoTheirRectangle) {
    Text& label = Label(R"("size": 60)");
    // The long English word has no space to break at, the Chinese sentence has no spaces at all,
    // and the last text holds a cut-off UTF-8 sequence and a byte that UTF-8 never uses.
    for (const char* words : {"Unicorns like to play in the garden and to sleep on the beach", "Supercalifragilistic",
                              "独角兽喜欢在花园里玩耍，也喜欢在沙滩上睡觉。", "broken \xE7\x8B bytes \xFF here"}) {
        label.text = words;
        const Rect ink = Ink(RED);
        EXPECT_TRUE(ink.x >= -150 && ink.Max().x <= 150 && ink.y >= -100 && ink.Max().y <= 100) << words;
        // Guards against passing by shrinking the words to almost nothing.
        EXPECT_GT(ink.width, 180) << words;
    }
}

TEST_F(Painting, TagsColourWordsAndAnOutlineSurroundsThem) {
    Text& label = Label(R"("text": "H<color=#0f0>H</color>", "size": 80, "outline": 5, "outlineColor": "#00f")");
    EXPECT_LT(Ink(RED).Max().x, Ink(GREEN).x);
    // The outline adds 5 pixels above and 5 below the letters.
    EXPECT_NEAR(Ink(BLUE).height, Ink(RED).height + 10, 2);
    label.style.richText = false;
    // With rich text off the tag is no longer obeyed, so nothing may be drawn in green.
    EXPECT_EQ(Ink(GREEN).width, 0);
}

TEST_F(Painting, InCellsOfOneWidthANarrowLetterStandsInTheMiddleOfItsOwn) {
    Label(R"("text": "<mspace=1em>l<color=#0f0>W", "size": 80)");
    // An em is 80 here, so the two cells fill 160 around the middle and their centres are at -40
    // and 40, however narrow the letter is.
    EXPECT_NEAR(Ink(RED).Center().x, -40, 4);
    EXPECT_NEAR(Ink(GREEN).Center().x, 40, 4);
}

TEST_F(Painting, MoreLabelledButtonsTakeNoMoreDrawCalls) {
    ShowGallery();
    render::Screenshot();
    const int calls = render::ScreenDrawCalls();
    // Hiding three labels must leave the number of draw calls as it was, which shows that those
    // labels did not cost any calls of their own.
    for (const char* item : {"Item2", "Item3", "Item4"}) Named(item).Find("Label")->SetActive(false);
    render::Screenshot();
    EXPECT_EQ(render::ScreenDrawCalls(), calls);
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
}

}  // namespace
