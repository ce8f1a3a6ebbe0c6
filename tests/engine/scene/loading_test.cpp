/*
 * Checks how node trees and scenes are built from JSON, cloned, checked for mistakes, loaded and
 * switched. The Moth component lists its fields and actions in Describe, and reading, writing,
 * cloning and messages are all tested through that one description. The garden tree has references
 * that point forward, backward and to an inactive node, while the scenes come from a small set of
 * resources that includes a broken one. Scene changes take effect when a frame is run, so the
 * tests run frames before they look for the result.
 */
#include "engine/scene/action_list.h"
#include "engine/scene/node_loader.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

struct Perch {
    Ref<Node> node;
    // Shows up as 1 in the inspected garden, whose JSON leaves it out.
    float seconds = 1;

    static void Describe(Type<Perch>& type) { type.Field("node", &Perch::node).Field("seconds", &Perch::seconds); }
};

struct Moth : Component {
    enum class Mood { Calm, Dizzy };

    Mood mood = Mood::Calm;
    std::vector<Perch> perches;
    Ref<Moth> partner;
    ActionList onLand;
    std::shared_ptr<Template> egg;
    // Watched and not a field: inspection shows it, but JSON that sets it is refused with "no
    // field".
    int crumbs = 0;

    void Feed(int count) { crumbs += count; }

    static void Describe(Type<Moth>& type) {
        type.Field("mood", &Moth::mood).Field("perches", &Moth::perches).Field("partner", &Moth::partner);
        type.Field("onLand", &Moth::onLand).Field("egg", &Moth::egg).Watch("crumbs", &Moth::crumbs);
        type.Action("Feed", &Moth::Feed);
    }
};

// Inherits Describe and so Moth's fields and actions; it is also found where a Moth is asked for,
// and answers to "Moth.Feed".
struct HawkMoth : Moth {};

class Loading : public EngineTest {
protected:
    Loading() {
        RegisterComponents<Moth, HawkMoth>();
        // The build list gives the numbers used for loading, 0 for Day and 1 for Night. Torn is
        // cut off in the middle of a name, so it can't be parsed.
        UseResources({
            {"scenes/index.json", R"({"first": "Day", "build": ["Day", "Night"]})"},
            {"scenes/Day.scene", R"({"nodes": [{"name": "Sun", "children": [{"name": "Ray", "active": false}]}]})"},
            {"scenes/Night.scene", R"({"nodes": [{"name": "Moon"}]})"},
            {"scenes/Torn.scene", R"({"nodes": [{"na)"},
        });
    }

    // A refers to B and to the Lamp below it, which come later in the text, so references can be
    // resolved only once the whole tree exists. B's action is aimed at A.
    static Node& MakeGarden() {
        return Make(R"({"name": "Garden", "children": [
            {"name": "A", "components": {"HawkMoth": {"mood": "Dizzy", "partner": "../B",
                                                      "perches": [{"node": "~Lamp"}], "onLand": "Moth.Feed:3"}}},
            {"name": "B", "components": {"Moth": {"onLand": {"on": "../A", "do": "Moth.Feed:5"}}},
             "children": [{"name": "Lamp", "active": false}]}]})");
    }
};

TEST_F(Loading, FieldsBindingsAndInspectionFollowFromDescribe) {
    Node& garden = MakeGarden();
    Moth& a = garden.Child(0).Require<Moth>();
    a.onLand.Run(a.Owner());
    // B's action feeds A as well: 3 and 5 make the 8 crumbs below.
    a.partner->onLand.Run(a.partner->Owner());
    EXPECT_EQ(a.Info().Write(static_cast<Component*>(&a)), Value::FromJson(R"({
        "enabled": true, "mood": "Dizzy", "perches": [{"node": "/Garden/B/Lamp", "seconds": 1}],
        "partner": "/Garden/B", "onLand": ["Moth.Feed:3"], "egg": null, "crumbs": 8})"));
}

TEST_F(Loading, AClonePointsIntoItselfButKeepsOutsideReferences) {
    Node& garden = MakeGarden();
    Node& outside = Node::Create("Outside");
    // Added after loading and outside the garden, so the clone must keep pointing at the same
    // node.
    garden.Child(0).Require<Moth>().perches.push_back({outside});
    Node& copy = Clone(garden);
    const Moth& moth = copy.Child(0).Require<HawkMoth>();
    EXPECT_EQ(moth.mood, Moth::Mood::Dizzy);
    EXPECT_EQ(&moth.partner->Owner(), &copy.Child(1));
    EXPECT_EQ(moth.perches.at(0).node.Get(), copy.Find("B/Lamp"));
    EXPECT_EQ(moth.perches.at(1).node.Get(), &outside);
    // B's action in the copy has to reach the copy's own A; had it fed the original, these crumbs
    // would stay 0.
    moth.partner->onLand.Run(copy.Child(1));
    EXPECT_EQ(moth.crumbs, 5);
}

TEST_F(Loading, MessagesReachOnlyDescribedActionsOnActiveNodes) {
    Node& garden = MakeGarden();
    garden.Child(1).SetActive(false);
    // The argument is text and is turned into the whole number that Feed takes.
    scenes::Broadcast("Feed", "2");
    EXPECT_EQ(garden.Child(0).Require<Moth>().crumbs, 2);
    EXPECT_EQ(garden.Child(1).Require<Moth>().crumbs, 0);
    // Destroy can be called from C++ but is not described as an action, so the message finds no
    // taker.
    EXPECT_FALSE(garden.Child(0).Send("Destroy"));
}

TEST_F(Loading, TheCheckNamesEachMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Mouth": {})", "unknown component \"Mouth\""},
        {R"("Moth": {"mod": "Calm"})", "no field \"mod\""},
        {R"("Moth": {"crumbs": 1})", "no field \"crumbs\""},
        {R"("Moth": {"mood": "Sad"})", "\"Sad\" is none of Calm, Dizzy"},
        {R"("Moth": {"partner": "../Nobody"})", "unknown node"},
        {R"("Moth": {"perches": [{"seconds": "long"}]})", "expected a number"},
        {R"("Moth": {"egg": "eggs/none"})", "unknown template \"eggs/none\""},
        {R"("Moth": {"onLand": "Moth.Fed"})", "no action \"Fed\""},
        {R"("Moth": {"onLand": "Moth.Feed:1.5"})", "expected a whole number"},
    };
    for (const auto& [components, mistake] : cases) {
        // Doubled braces come out as single ones: the first case gives {"components": {"Mouth":
        // {}}}.
        const Value tree = Value::FromJson(fmt::format(R"({{"components": {{{}}}}})", components));
        EXPECT_THAT(NodeLoader::Check({&tree, 1}, nullptr), ElementsAre(HasSubstr(mistake)));
    }
    // Checking reports mistakes without making any nodes.
    EXPECT_TRUE(scenes::Roots().empty());
}

TEST_F(Loading, ASceneSwitchWaitsForTheFramesEndAndSparesKeptTrees) {
    scenes::Load(scenes::FirstName());
    RunFrames();
    // Ray is inactive, so the search by name passes it over while the path still finds it.
    EXPECT_FALSE(scenes::FindByName("Ray"));
    EXPECT_TRUE(scenes::FindByPath("/Sun/Ray"));
    Node& boot = Node::Create("Boot");
    const Ref<Node> service = Node::Create("Service", &boot);
    // Keeping the root keeps its children too, which is why Service survives.
    boot.KeepAcrossScenes();

    scenes::Load(1);
    EXPECT_EQ(scenes::ActiveName(), "Day");
    RunFrames();
    EXPECT_EQ(scenes::ActiveIndex(), 1);
    EXPECT_FALSE(scenes::FindByName("Sun"));
    EXPECT_TRUE(service);
}

TEST_F(Loading, AdditiveAndHeldLoads) {
    scenes::Load("Day");
    const auto load = scenes::LoadAsync("Night", scenes::Mode::Additive);
    // Set before a frame has run, so the load gets ready but cannot put its nodes into the world.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::READY);
    EXPECT_FALSE(scenes::FindByName("Moon"));

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone && scenes::FindByName("Moon") && scenes::FindByName("Sun"));
    scenes::Unload("Night");
    RunFrames();
    EXPECT_FALSE(scenes::FindByName("Moon"));
    EXPECT_EQ(scenes::ActiveName(), "Day");
}

TEST_F(Loading, AMissingOrDamagedSceneLeavesTheCurrentOne) {
    scenes::Load("Day");
    RunFrames();
    scenes::Load("Torn");
    // The build list has two scenes, so there is no number 7. Both failures leave Day active and
    // do not throw.
    scenes::Load(7);
    RunFrames();
    EXPECT_EQ(scenes::ActiveName(), "Day");
    EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(HasSubstr("damaged")));
}

TEST_F(Loading, ReparentingKeepsTheWorldPoseEvenUnderOddScales) {
    // A uniform scale, an uneven one with a mirrored axis, and one that is flat in z. The last
    // can't be undone by dividing, so the local z scale is checked to be finite.
    for (const Vec3& scale : {Vec3(2, 2, 2), Vec3(-1, 3, 1), Vec3(2, 2, 0)}) {
        Node& parent = Make(R"({"position": [1, 2], "rotation": 30})");
        parent.SetLocalScale(scale);
        Node& node = Make(R"({"position": [4, -5], "rotation": 100, "scale": 0.5})");
        node.SetParent(&parent);
        EXPECT_LT(glm::distance(node.Position(), Vec3(4, -5, 0)), 1e-4);
        EXPECT_NEAR(node.Angle(), 100, 1e-3);
        EXPECT_NEAR(node.Scale().x, 0.5, 1e-5);
        EXPECT_TRUE(std::isfinite(node.LocalScale().z));

        const uint32_t version = node.PoseVersion();
        parent.Translate({1, 0, 0});
        // The node itself was not touched; its version must change because its parent moved.
        EXPECT_NE(node.PoseVersion(), version);
        EXPECT_NEAR(node.Position().x, 5, 1e-4);
        // A node can't go below its own child, as the tree would become a loop.
        EXPECT_THROW(parent.SetParent(&node), std::logic_error);
    }
}
