/*
 * Packs small rig sources, loads the result as the engine does, and checks where bones and
 * pictures end up at a given time. Most sources include a shared part with one bone and one slot,
 * both called `box`. The other tests pack rigs or templates with one mistake each and look for its
 * line and its name in the message.
 */
#include "engine/rig/rig.h"

#include "pack/pipeline.h"
#include "tools/content_folder.h"

// Names an animation from outside the rig, so that packing has such a reference to check.
struct Dancer : Component {
    static void Describe(Type<Dancer>& type) { type.Field("dance", &Dancer::dance); }

    RigAnimationRef dance;
};

namespace {

using testing::AllOf;
using testing::HasSubstr;

class RigSource : public ContentFolder {
protected:
    RigSource() {
        RegisterComponents<Dancer>();
        Write("rigs/parts/box.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 99 99" data-sheet="">
            <g id="box"><rect width="20" height="20" fill="#f00"/></g>
            <g id="lid-red"><rect width="20" height="4" fill="#0f0"/></g>
            <g id="lid"><rect width="20" height="8" fill="#00f"/></g></svg>)svg");
        Write("rigs/parts/_box.yaml", "{sheets: [box.svg], bones: {box: {at: [10, 20]}}, slots: {box: }}");
    }

    void Pack() { PackContent({content, folder.path / "package", folder.path / "cache"}); }

    Rig& Load(const std::string& source) {
        Write("rigs/toy.yaml", source);
        Pack();
        // The Rig finds its data by name among the built-in assets, so these must be in place
        // before the node is made.
        assets::SetBuiltIn(Bundle::Open(folder.path / "package/resources.zip"));
        return *Make(R"({"components": {"Rig": {"data": "toy"}}})").Get<Rig>();
    }

    const std::string include = "include: parts/_box.yaml\n";
};

TEST_F(RigSource, EveryWayOfSpellingAChannelGivesItsCurve) {
    struct Case {
        std::string keys;
        float time;
        float value;
    };
    // All curves last 2 seconds, and a plain list spreads its keys evenly over them. `[0, 10]` at
    // 0.5 is a quarter of the way, eased to 0.15625, which gives 1.5625. A list that ends on its
    // first value runs smoothly through the seam: the curve of `[0, 8, 0, -8, 0]` arrives with the
    // slope between -8 and 8. In the last case the line gives 2 and the fading wave 3.
    const std::vector<Case> cases = {
        {"7", 0.3f, 7},
        {"[0, 10, 0]", 1, 10},
        {"[0, 10]", 0.5f, 1.5625f},
        {"{1: 4, 1.5: 8}", 0.2f, 4},
        {"[0, 10, 10, 40, 41]", 0.75f, 10},
        {"[0, 8, 0, -8, 0]", 1.875f, -2.375f},
        {"[0, 8 linear]", 0.5f, 2},
        {"[0, 8 in]", 1, 2},
        {"[0, 8 out]", 1, 6},
        {"[0, 8 back]", 1, 8.7f},
        {"[0, 8 step]", 1.9f, 0},
        {"{wave: 4, phase: 0.25}", 1, 4},
        {"{wave: 4, cycles: 2, bounce: true}", 0.75f, 4},
        {"{wave: 4, settle: true, around: [0, 8 linear]}", 0.5f, 5},
    };
    std::string source = include + "animations:\n";
    // Each spelling is also the name of its animation, so a single pack serves all the cases. The
    // quotes keep YAML from reading the name as a list or map.
    for (const Case& each : cases) source += fmt::format("  '{0}': {{length: 2, box: {{x: {0}}}}}\n", each.keys);
    Rig& rig = Load(source);
    for (const auto& [keys, time, value] : cases) {
        rig.Play(0, keys, false)->Seek(time);
        // The bone rests at x = 10, so taking 10 away leaves the channel's own value in pixels.
        EXPECT_NEAR(rig.BonePosition("box").x * PIXELS_PER_UNIT - 10, value, 0.01) << keys;
    }
}

TEST_F(RigSource, AnIncludedPartIsMovedAndScaledWithItsBones) {
    Rig& rig = Load(R"(
        include: [{file: parts/_box.yaml, move: [100, -50], scale: 2, about: [10, 20]}]
        origin: [10, 20]
        slots: {lid: {bone: box, show: lid-$look|lid, behind: box}}
        looks: {red: {}, plain: {}}
        absent: [wing]
        animations:
          hop: {box wing: {y: {0: 0, 1: 30}}, events: {0.5: up}}
          quick: {like: hop, length: 0.5})");
    EXPECT_EQ(rig.SlotIndex("lid"), 0);
    // The bone is the point scaled about, so only the move shifts it, to (110, -30). Measured from
    // the origin that is (100, -50), and with y turned upwards (1, 0.5) in units.
    EXPECT_NEAR(glm::distance(rig.BonePosition("box"), Vec3(1, 0.5f, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(rig.LocalBounds().Min(), Vec2(0.8f, 0.5f)), 0, 0.01);

    rig.SetAttachment("box", "");
    // Only the lid is left. The first look, red, shows `lid-red`, 4 high and doubled to 8 pixels.
    // There is no `lid-plain`, so the plain look falls back to `lid`, 8 high and doubled to 16.
    EXPECT_NEAR(rig.LocalBounds().height, 0.08, 0.01);
    rig.SetSkin("plain");
    EXPECT_NEAR(rig.LocalBounds().height, 0.16, 0.01);

    rig.Play(0, "quick", false)->Seek(0.25f);
    // `quick` squeezes hop's one second into half, so 0.25 is its middle: 15 of the 30 pixels
    // above the resting 0.5. The marker moves from 0.5 to 0.25 likewise.
    EXPECT_NEAR(rig.BonePosition("box").y, 0.65, 1e-4);
    EXPECT_FLOAT_EQ(rig.Model().FindAnimation("quick")->markers.at(0).time, 0.25f);
}

TEST_F(RigSource, AMistakeInARigNamesItsLine) {
    const std::vector<std::pair<std::string, std::string>> mistakes = {
        {"slot: {}", "'slot'"},
        {"sheets: [gone.svg]", "gone.svg"},
        {"bones: {a: {at: [0, 0], parent: b}}", "bone 'b'"},
        {"bones: {a: {at: [0, 0], parent: a}}", "own ancestor"},
        {"slots: {lid: }", "bone 'lid'"},
        {"slots: {box: {show: box-$size}}", "box-$size"},
        {"skins: {Big: big}", "look 'big'"},
        {"animations: {a: {bx: {x: 1}}}", "bone 'bx'"},
        {"animations: {a: {box: {turn: 1}}}", "'turn'"},
        {"animations: {a: {box: {x: {2: 1}}}}", "outside"},
        {"animations: {a: {box: {x: [0, 1 fast]}}}", "'fast'"},
        {"animations: {a: {box: {show: crate}}}", "'crate'"},
        {"animations: {a: {like: a}}", "like itself"},
        {"stills: [{picture: p, animation: nap}]", "'nap'"},
    };
    for (const auto& [line, message] : mistakes) {
        Write("rigs/toy.yaml", include + line);
        EXPECT_THAT(FaultOf([&] { Pack(); }), AllOf(HasSubstr("toy.yaml:2: "), HasSubstr(message))) << line;
    }
}

TEST_F(RigSource, ATemplateCannotNameWhatItsRigLacks) {
    Write("rigs/toy.yaml", include + "animations: {hop: {}}");
    // A bare animation name is looked up in the Rig on the same node, and `toy:nap` names the rig
    // itself. `hop` exists, but without a Rig beside it there is nothing to find it in.
    const std::vector<std::pair<std::string, std::string>> mistakes = {
        {"Rig: {data: toy, skin: Default}", "Default"},
        {"Rig: {data: toy, play: [hop, nap]}", "nap"},
        {"Dancer: {dance: nap}, Rig: {data: toy}", "nap"},
        {"Dancer: {dance: 'toy:nap'}", "nap"},
        {"Dancer: {dance: hop}", "no Rig"},
        {"Rig: {data: toy}, RigRenderer: {from: rim}", "rim"},
        {"Rig: {data: toy}, BoneFollower: {rig: ., bone: seat}", "seat"},
    };
    for (const auto& [components, message] : mistakes) {
        Write("templates/toy.yaml", "name: Toy\ncomponents: {" + components + "}");
        EXPECT_THAT(FaultOf([&] { Pack(); }), AllOf(HasSubstr("toy.yaml:2: "), HasSubstr(message))) << components;
    }
    // With correct names the pack succeeds, even though the Dancer stands before the Rig it
    // depends on.
    Write("templates/toy.yaml", "components: {Dancer: {dance: hop}, Rig: {data: toy, play: [hop]}}");
    EXPECT_NO_THROW(Pack());
}

}  // namespace
