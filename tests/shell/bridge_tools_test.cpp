/*
 * Checks the helpers that the shell's native bridge offers: text parsing, density units, picking
 * through the screen, dictionary lookups, file walks, native strings and reminders. The calls go
 * through ZQEngineHelper or QVUtils, some tests mixing the two names. What a test needs, such as a
 * screen size, nodes, files or a fixed clock, it sets up first, because the helpers read that
 * shared state instead of taking it as arguments. Reminders are checked twice, first as computed
 * delays and then as the messages that reach the host.
 */
#include "engine/core/folders.h"
#include "engine/core/wallclock.h"
#include "engine/physics/3d/box_collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "shell/native/reminders.h"
#include "shell/native/zq_engine_helper.h"
#include "shell/shell_test.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using ZQNative::Core::ZQEngineHelper;

using BridgeTools = ShellTest;

std::vector<int64_t> Delays(const std::vector<Reminder>& reminders) {
    std::vector<int64_t> delays;
    delays.reserve(reminders.size());
    for (const Reminder& reminder : reminders) delays.push_back(reminder.delaySeconds);
    return delays;
}

double At(const char* localTime) {
    return wallclock::FromText(localTime).value();
}

}  // namespace

TEST_F(BridgeTools, VectorsAreReadFromTheirTextsAndMalformedOnesAreZero) {
    // The first and last characters are cut off unread, which is why "320,50" gives (20, 5) and
    // ",5)" is left with no comma and gives zero. A part that is no number counts as 0 by itself,
    // so "(a,7)" keeps its 7.
    const std::pair<const char*, Vec2> positions[] = {{"(12.5,40)", {12.5f, 40}}, {",5)", Vec2(0)}, {"(320)", Vec2(0)},
                                                      {"320,50", {20, 5}},        {"(,)", Vec2(0)}, {"", Vec2(0)},
                                                      {"(a,7)", {0, 7}}};
    for (const auto& [text, vector] : positions) EXPECT_EQ(ZQEngineHelper::ParsePositionString(text), vector) << text;
    EXPECT_EQ(QVUtils::ParsePositionString("(1,2)"), Vec2(1, 2));

    // Unlike the position parser, this one does not cut the last character blindly: "(1," still
    // has its comma and gives (1, 0). Too few parts make the whole vector zero, even if the first
    // part is readable.
    const std::pair<const char*, Vec2> pairs[] = {
        {"(1.5, -2)", {1.5f, -2}}, {"(1.5)", Vec2(0)}, {"(1,", {1, 0}}, {",", Vec2(0)}, {"", Vec2(0)}};
    for (const auto& [text, vector] : pairs) EXPECT_EQ(ZQEngineHelper::ParseVector2String(text), vector) << text;

    const std::pair<const char*, Vec3> triples[] = {
        {"(1, 2.5, -3)", {1, 2.5f, -3}}, {"(1, 2)", Vec3(0)}, {",,", Vec3(0)}, {"(1,,", {1, 0, 0}}, {"", Vec3(0)}};
    for (const auto& [text, vector] : triples) EXPECT_EQ(ZQEngineHelper::ParseVector3String(text), vector) << text;
}

TEST_F(BridgeTools, DensityUnitsFollowTheScreenUnlessItTellsNone) {
    // A density of 320 makes two pixels of each unit, so 10 units become 20 pixels, and the way
    // back halves all three components.
    screen::Resize(800, 600, 320);
    EXPECT_EQ(ZQEngineHelper::Dp2Pixel(10.0f), 20);
    EXPECT_EQ(QVUtils::Pixel2Dp(Vec3(20, 40, 8)), Vec3(10, 20, 4));
    // With no density known the factor is 1, so values pass through unchanged in both directions.
    screen::Resize(800, 600, 0);
    EXPECT_EQ(ZQEngineHelper::Dp2Pixel(Vec2(10, 3)), Vec2(10, 3));
    EXPECT_EQ(ZQEngineHelper::Pixel2Dp(10.0f), 10);
}

TEST_F(BridgeTools, RaysFindWhatTheScreenShowsNearestFirst) {
    screen::Resize(200, 200);
    Node& eye = Node::Create("Eye");
    eye.SetPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>();
    camera.main = true;
    // The view is 4 units high on 200 pixels, so 50 pixels make a unit and pixel (100, 100) looks
    // straight down the z axis at both boxes.
    camera.orthographicSize = 2;
    Node& front = Node::Create("Front");
    front.Add<BoxCollider>();
    Node& back = Node::Create("Back");
    back.Add<BoxCollider>().size = Vec3(4, 4, 1);
    back.SetPosition({0, 0, 3});
    const Vec3 middle(100, 100, 0);

    RayHit hit;
    EXPECT_TRUE(ZQEngineHelper::ScreenPointRaycastClosestPoint(middle, hit, {}, physics::ENDLESS, nullptr));
    EXPECT_EQ(&hit.collider->Owner(), &front);
    // The eye stands at z -10 and the front box lies around z 0, so a ray of length 5 ends before
    // it reaches anything.
    EXPECT_FALSE(ZQEngineHelper::ScreenPointRaycastClosestPoint(middle, hit, {}, 5, &camera));

    EXPECT_TRUE(ZQEngineHelper::IsScreenPointHitObject(middle, front, false));
    EXPECT_FALSE(ZQEngineHelper::IsScreenPointHitObject(middle, back, false));
    // With true the front box no longer hides the one behind it, and the hit has to name the back
    // box, not the nearest collider.
    EXPECT_TRUE(QVUtils::IsScreenPointHitObject(middle, back, hit, true));
    EXPECT_EQ(&hit.collider->Owner(), &back);
    // Pixel (10, 10) is 90 pixels from the middle, which is 1.8 units left and down: inside the
    // back box, which reaches 2 units each way, and well clear of the front one.
    EXPECT_TRUE(ZQEngineHelper::IsScreenPointHitObject(Vec3(10, 10, 0), back, camera));
    EXPECT_FALSE(ZQEngineHelper::IsScreenPointHitObject(middle, front, nullptr, nullptr, false));

    EXPECT_TRUE(ZQEngineHelper::IsWorldPointHitObject(Vec3(0, 0, 0), front, true));
    EXPECT_TRUE(ZQEngineHelper::IsWorldPointHitObject(Vec3(1.5f, 0, 3), back, hit, false));
    // The world point test leaves a debug line behind; the newest one must end at the hit just
    // reported and be red.
    const std::span<const DebugLine> lines = debug_lines::OfThisFrame();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().to, hit.point);
    EXPECT_EQ(lines.back().color, (Color{1, 0, 0, 1}));

    EXPECT_EQ(QVUtils::QueryPositionInScreen(back), Vec3(100, 100, 0));
    front.SetPosition({1, 0, 0});
    // One unit sideways is 50 pixels. The 3 units of depth between the boxes add nothing, as the
    // distance is taken on the screen.
    EXPECT_EQ(QVUtils::QueryDistanceInScreen(front, back), 50);
}

TEST_F(BridgeTools, NestedDictionariesAreReadByTheirKeys) {
    const Value data = Value::FromJson(R"({"a": {"b": {"name": "Plum", "speed": 2.5, "legs": 4}}, "list": [1]})");
    const auto path = [](std::initializer_list<std::string> keys) { return std::vector<std::string>(keys); };
    // An empty path leads to the root itself; comparing addresses proves that the result points
    // into the data and is no copy.
    EXPECT_EQ(ZQEngineHelper::ReadDictObjectByKeys(data, {}), &data);
    EXPECT_EQ(ZQEngineHelper::ReadDictStringByKeys(data, path({"a", "b", "name"})), "Plum");
    EXPECT_EQ(QVUtils::ReadDictFloatByKeys(data, path({"a", "b", "speed"})), 2.5f);
    EXPECT_EQ(ZQEngineHelper::ReadDictIntByKeys(data, path({"a", "b", "legs"})), 4);
    // Four ways to miss: an unknown first key, an unknown key half way, an index into a list,
    // which is not followed, and a step below a plain string.
    for (const auto& missing :
         {path({"x"}), path({"a", "x", "name"}), path({"list", "0"}), path({"a", "b", "name", "c"})}) {
        EXPECT_EQ(ZQEngineHelper::ReadDictObjectByKeys(data, missing), nullptr);
        EXPECT_EQ(ZQEngineHelper::ReadDictStringByKeys(data, missing), std::nullopt);
        // A number has no spare value to say "missing", so the numeric readers throw where the
        // object and string readers return an empty result.
        EXPECT_THROW(ZQEngineHelper::ReadDictIntByKeys(data, missing), DataError);
    }
    EXPECT_THROW(ZQEngineHelper::ReadDictFloatByKeys(data, path({"a", "b", "name"})), DataError);
}

TEST_F(BridgeTools, TheFileWalkLeavesOutMetaFilesAndExcludedFolders) {
    const Path root = folders::Data() / "walk";
    for (const char* file :
         {"a.png", "a.png.meta", "art.meta", "art/b.png", "art/b.png.meta", "skip/c.png", "art/skip/d.png"}) {
        files::Replace(root / file, "x");
    }
    const auto names = [&](const std::vector<std::string>& paths) {
        std::vector<std::string> relative;
        relative.reserve(paths.size());
        for (const std::string& path : paths) relative.push_back(std::filesystem::relative(path, root).string());
        return relative;
    };
    // The result is a reference to one list that the next walk fills again, so these names must be
    // checked before the second call. "skip" is left out at any depth, both below the root and
    // inside "art".
    const std::vector<std::string>& first = ZQEngineHelper::QueryAllFilePaths(root, false, {"skip"});
    EXPECT_THAT(names(first), UnorderedElementsAre("a.png", "art/b.png"));
    const std::vector<std::string>& second = ZQEngineHelper::QueryAllFilePaths(root, true, {});
    EXPECT_EQ(&first, &second);
    // Asking for meta files brings those that belong to files; "art.meta", which belongs to a
    // folder, stays out.
    EXPECT_THAT(names(second), UnorderedElementsAre("a.png", "a.png.meta", "art/b.png", "art/b.png.meta", "skip/c.png",
                                                    "art/skip/d.png"));
    // A missing folder gives an empty list instead of an error, and the walk after it counts 6
    // again, so results do not pile up.
    EXPECT_THAT(QVUtils::QueryAllFilePaths(root / "missing", false), testing::IsEmpty());
    EXPECT_EQ(ZQEngineHelper::QueryAllFilePaths(root, true).size(), 6u);
}

TEST_F(BridgeTools, NativeTextsRoundTrip) {
    // The caller owns the copy and must hand it to ReleaseAnsi, after its last use.
    char* copy = ZQEngineHelper::CreateAnsi("Glimmer");
    EXPECT_EQ(ZQEngineHelper::AnsiToStr(copy), "Glimmer");
    ZQEngineHelper::ReleaseAnsi(copy);
    EXPECT_EQ(ZQEngineHelper::AnsiToStr(nullptr), "");
}

TEST_F(BridgeTools, RemindersFallOnTheirDaysWhateverTheHour) {
    // From 03:00, 19 hours lead to 22:00 the same day. Noon texts follow 1, 3 and 5 days after
    // that day (33 hours is noon on the 6th), evening texts at 18:00 after 2, 4 and 6 days (63
    // hours is the 7th).
    const std::vector<Reminder> early = CommonReminders(At("2027-01-05 03:00:00"), "morrow", "noon", "evening");
    EXPECT_THAT(Delays(early),
                ElementsAre(19 * 3600, 33 * 3600, 81 * 3600, 129 * 3600, 63 * 3600, 111 * 3600, 159 * 3600));
    EXPECT_EQ(early[1].text, "noon");
    EXPECT_EQ(early[4].text, "evening");

    // At 15:00 the first reminder comes exactly a day later, on the 6th, and the others count from
    // there: 45 hours lead to noon on the 7th.
    const std::vector<Reminder> afternoon = CommonReminders(At("2027-01-05 15:00:00"), "a|||b", "noon", "evening");
    EXPECT_THAT(Delays(afternoon),
                ElementsAre(86400, 45 * 3600, 93 * 3600, 141 * 3600, 75 * 3600, 123 * 3600, 171 * 3600));
    // "|||" separates alternatives of which one is picked at random, so either is right.
    EXPECT_THAT(afternoon[0].text, testing::AnyOf("a", "b"));

    // 22 and a half hours after 23:30 it is 22:00 the next day.
    const std::vector<Reminder> late = CommonReminders(At("2027-01-05 23:30:00"), "morrow", "noon", "evening");
    EXPECT_EQ(late[0].delaySeconds, 22 * 3600 + 1800);
    EXPECT_EQ(ZQEngineHelper::GetSystemYMD().size(), 8u);
    EXPECT_EQ(QVUtils::getRandomString("only"), "only");
}

TEST_F(BridgeTools, TheBridgeHandsRemindersToTheHost) {
    wallclock::SetVirtual(At("2027-01-05 15:00:00"));
    // Drops what the host was told so far, so that the seven calls counted below come from the
    // reminders alone.
    TakeCalls();
    QVUtils::AddCommonLocalNotifications("Come back!", "Lunch time", "Bed time");
    const std::vector<std::string> calls = TakeCalls();
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0], "50:Come back!|86400|0|notifi.mp3");
    // 162000 seconds are the 45 hours worked out for the same time of day in the test above.
    EXPECT_EQ(calls[1], "50:Lunch time|162000|0|notifi.mp3");
}
