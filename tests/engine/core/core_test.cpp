/*
 * Tests the small engine services that other code leans on: events, preferences, files, bundles,
 * pictures, clock, chance, curves and casts. Each test stands alone on the EngineTest fixture,
 * which supplies the temporary folder, the captured log and the running of frames. Many feed
 * damaged or extreme input and expect a fallback, an empty result or an exception. Frames have to
 * run where the work is done by the engine's loop, as with saving preferences or moving the
 * virtual clock.
 */
#include <set>

#include "engine/assets/plain_assets.h"
#include "engine/core/cached_cast.h"
#include "engine/core/easing.h"
#include "engine/core/folders.h"
#include "engine/core/image.h"
#include "engine/core/prefs.h"
#include "engine/core/rng.h"
#include "engine/core/wallclock.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Core = EngineTest;

TEST_F(Core, AnEventCopesWithChangesWhileItFires) {
    Event<int> event;
    std::vector<int> calls;
    Object removed;
    auto shortLived = std::make_unique<Object>();
    // This handler is added first, so in round 1 it changes the list while two later handlers are
    // still due. Neither the removed one nor the one whose owner has died may run, and the handler
    // added here must wait for round 2. That gives 1, then 2 and 100.
    event.Add([&](int round) {
        calls.push_back(round);
        // Without this, round 2 would add yet another handler.
        if (round > 1) return;
        event.Remove(removed);
        shortLived.reset();
        event.Add([&](int) { calls.push_back(100); });
    });
    event.Add(removed, [&](int) { calls.push_back(-1); });
    event.Add(*shortLived, [&](int) { calls.push_back(-2); });
    event.Fire(1);
    event.Fire(2);
    EXPECT_THAT(calls, ElementsAre(1, 2, 100));
}

TEST_F(Core, PreferencesAreOnDiskByTheFramesEnd) {
    prefs::SetInt("Music", 1);
    prefs::SetFloat("Minutes", 0.1f);
    prefs::SetString("Name", "\"Star\"");
    // The setters alone need not write anything; the file is looked for only after a frame has
    // ended.
    RunFrames();
    // The float must be written as 0.1, not as the longer decimal of its nearest double, and the
    // quotes within the name must stay escaped.
    EXPECT_EQ(Value::FromJson(*files::Read(folders::Data() / "preferences.json")).ToJson(),
              R"({"Music":1,"Minutes":0.1,"Name":"\"Star\""})");
    // A value of the wrong type counts as absent, so the fallback 4 comes back.
    EXPECT_EQ(prefs::GetInt("Name", 4), 4);
}

TEST_F(Core, DamagedPreferencesAreSetAside) {
    // Text that breaks off, sound JSON whose root is not an object, and nesting so deep that a
    // parser recursing without a limit could run out of stack.
    for (const std::string& damaged : {std::string("{\"Music\": 0"), std::string("[1]"), std::string(100000, '[')}) {
        files::Write(folders::Data() / "preferences.json", damaged);
        prefs::Load();
        // The first text holds a Music of 0, so getting the fallback 1 shows that nothing was kept
        // from a half-read file.
        EXPECT_EQ(prefs::GetInt("Music", 1), 1);
        EXPECT_EQ(files::Read(folders::Data() / "preferences.json.damaged"), damaged);
    }
}

TEST_F(Core, AFailedReplaceKeepsTheOldFile) {
    const Path file = folder.path / "save";
    files::Replace(file, "old");
    // Every write to /dev/full fails for want of space. The link stands where Replace puts the new
    // content before it takes the old file's place, so the failure comes while "save" is still
    // untouched.
    std::filesystem::create_symlink("/dev/full", folder.path / "save.new");
    EXPECT_THROW(files::Replace(file, "new"), std::system_error);
    EXPECT_EQ(files::Read(file), "old");
}

TEST_F(Core, NamesFromOutsideMayNotLeaveTheirFolder) {
    // Two dots inside a longer name are harmless, as is a leading "./".
    for (const char* name : {"a", "pack/a..b", "./a"}) EXPECT_TRUE(files::IsSafeRelative(name)) << name;
    // Names are refused when they are empty, mean the folder itself, are absolute or climb
    // upwards. The last one is refused although it would end up inside even if backslashes parted
    // its folders.
    for (const char* name : {"", ".", "./", "/etc", "..", "a/../..", "a\\..\\b"}) {
        EXPECT_FALSE(files::IsSafeRelative(name)) << name;
    }
}

TEST_F(Core, DamagedBundlesAndPicturesAreErrorsNotCrashes) {
    std::string zip = MakeZip({{"words.txt", "hello"}}, false);
    EXPECT_EQ(Bundle::FromBytes(zip)->Load<TextAsset>("words")->text, "hello");
    EXPECT_FALSE(Bundle::FromBytes(zip.substr(0, zip.size() / 2)));
    // The text can be found in the zip's bytes because it is stored as it is. Changing one letter
    // leaves the structure whole but no longer matches the entry's checksum, so the bundle opens
    // and only the load fails.
    zip[zip.find("hello")] = 'j';
    EXPECT_FALSE(Bundle::FromBytes(zip)->Load<TextAsset>("words"));
    // One error for the zip cut in half, one for the changed entry.
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));

    Image image(2, 3);
    // A half-transparent pixel shows that colour and alpha both pass through PNG unchanged.
    image.At(1, 0) = {255, 0, 0, 128};
    const std::string png = image.EncodePng();
    EXPECT_EQ(Image::Decode(png)->pixels, image.pixels);
    EXPECT_FALSE(Image::Decode(png.substr(0, png.size() / 2)));
}

TEST_F(Core, TheVirtualClockFollowsTheFramesAndDatesAreStrict) {
    // One second on from 23:59:59.5 is half a second past midnight, and ToText drops the fraction.
    // The half keeps small errors in the summed frame times from tipping the result into another
    // second. 2027 is no leap year, so March follows.
    wallclock::SetVirtual(*wallclock::FromText("2027-02-28 23:59:59") + 0.5);
    RunSeconds(1);
    EXPECT_EQ(wallclock::ToText(wallclock::Now()), "2027-03-01 00:00:00");
    // Nothing at all, a day that does not exist, a missing time and trailing text are each refused
    // rather than mended.
    for (const char* text : {"", "2027-02-30 10:00:00", "2027-02-03", "2027-02-03 10:00:00 x"}) {
        EXPECT_FALSE(wallclock::FromText(text)) << text;
    }
}

TEST_F(Core, IntegerDrawsExcludeTheirTop) {
    std::set<int> seen;
    // With three possible values, 200 draws leave practically no chance that one is never seen.
    for (int i = 0; i < 200; ++i) seen.insert(rng::Int(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

TEST_F(Core, PointsInsideTheUnitSphereFillItEvenly) {
    int inInnerHalf = 0;
    constexpr int DRAWS = 4000;
    for (int i = 0; i < DRAWS; ++i) {
        const float length = glm::length(rng::InsideUnitSphere());
        ASSERT_LE(length, 1.0001f);
        // Of 4000 points about 500 should count. Drawing the length itself evenly would give about
        // 2000, crowding the centre.
        inInnerHalf += length < 0.5f;
    }
    // An eighth of the ball's volume lies within half its radius.
    EXPECT_NEAR(inInnerHalf / static_cast<float>(DRAWS), 0.125f, 0.03f);
}

TEST_F(Core, CurvesEasesAndDampingStayOnCourse) {
    const Curve curve{{{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}}};
    float value = 0;
    float velocity = 0;
    // Time runs from -0.5 to 1.49, past both ends of the curve. Between the close keys at 0.9 and
    // 1 a smooth curve could easily overshoot, so the bounds are those of the keys themselves. The
    // same 200 steps give the damping 2 seconds to reach its target without passing it.
    for (int step = -50; step < 150; ++step) {
        const float t = step * 0.01f;
        EXPECT_THAT(curve.Evaluate(t), testing::AllOf(testing::Ge(0), testing::Le(1.1f))) << t;
        value = SmoothDamp(value, 2, velocity, 0.2f, 0.01f);
        EXPECT_LE(value, 2);
    }
    EXPECT_NEAR(value, 2, 1e-3);
    // A quarter of the way from (0, 0) to (2, 4) lies at 1, so two keys make a straight line.
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {2, 4}}}.Evaluate(0.5f)), 1);
    // 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.8f), 1);
    // The angles must come back in the same form: -20 instead of 340 would be the same turn but a
    // distance of 360.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({340, 20, 75})), Vec3(340, 20, 75)), 1e-3);
}

namespace {

struct Shape : Object {};
// Not an Object and unrelated to Shape, so getting from a Shape to its Bright is a sideways cast
// that depends on the complete type.
struct Bright {
    virtual ~Bright() = default;
    int glow = 1;
};
struct Lamp : Shape, Bright {};
struct Star : Bright, Shape {};
struct Pebble : Shape {};

}  // namespace

// Lamp and Star hold their Bright at different offsets, so a remembered answer for one is wrong for the other.
TEST_F(Core, ARememberedCastGivesWhatADynamicCastGives) {
    Lamp lamp;
    Star star;
    Pebble pebble;
    // The types alternate so that an answer remembered for one is soon asked of another, and
    // Pebble has no Bright, so a failed cast must be remembered rightly too. The later rounds ask
    // again once every type has been seen.
    const std::vector<Shape*> shapes{&lamp, &star, &pebble, &star, &lamp, &pebble, &lamp};
    for (int round = 0; round < 3; ++round) {
        for (Shape* shape : shapes) {
            EXPECT_EQ(CachedCast<Bright>(shape), dynamic_cast<Bright*>(shape));
            EXPECT_EQ(CachedCast<Star>(shape), dynamic_cast<Star*>(shape));
            EXPECT_EQ(CachedCast<const Bright>(static_cast<const Shape*>(shape)), dynamic_cast<const Bright*>(shape));
        }
    }
    EXPECT_EQ(CachedCast<Bright>(static_cast<Shape*>(nullptr)), nullptr);
    // Reading through the pointer of a Star would give something other than 1 if it were off by a
    // Lamp's offset.
    EXPECT_EQ(CachedCast<Bright>(shapes[1])->glow, 1);
}

TEST_F(Core, HalvingAveragesBlocksOfFourAsMipmapsDo) {
    const auto halved = [](Image image) {
        image.Halve();
        return image;
    };
    // Means round to the nearest; an odd last column or row is left out, and a single one is kept.
    Image wide(5, 2, {});
    for (int x = 0; x < 5; ++x) {
        wide.At(x, 0) = {static_cast<uint8_t>(10 * x), 1, 255, 255};
        wide.At(x, 1) = {static_cast<uint8_t>(10 * x + 1), 2, 255, 0};
    }
    const Image half = halved(wide);
    ASSERT_EQ(std::pair(half.width, half.height), std::pair(2, 1));
    // Red is (0 + 10 + 1 + 11) / 4 = 5.5, rounded to 6; green 1.5 becomes 2 and alpha 127.5
    // becomes 128. The next block has 25.5 for red, hence 26.
    EXPECT_EQ(half.At(0, 0), (Pixel{6, 2, 255, 128}));
    EXPECT_EQ(half.At(1, 0), (Pixel{26, 2, 255, 128}));
    Image column(1, 3, {});
    column.At(0, 0) = {100, 0, 0, 0};
    column.At(0, 1) = {201, 0, 0, 0};
    const Image thin = halved(column);
    ASSERT_EQ(std::pair(thin.width, thin.height), std::pair(1, 1));
    // The single column is averaged downwards only: (100 + 201) / 2 = 150.5 becomes 151, and the
    // third row plays no part.
    EXPECT_EQ(thin.At(0, 0).r, 151);
}
