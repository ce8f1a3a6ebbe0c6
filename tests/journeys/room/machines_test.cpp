/*
 * Drives the two machines of the room: one lays an egg for a fitting pair, the other takes a hat
 * off. RoomWith builds the saved room, GoTo enters it and scrolls, and FillPods drags the parents
 * in, after which the tests read the fields of the machine, the creatures' states and the save. A
 * save must be written before the room is entered. Further tests cut a cycle short, load broken
 * ones, and compare the hint with the buttons on several screen shapes.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/ui_rect.h"
#include "journeys/journey.h"
#include "playtest/steps.h"

using enum UnicornTypes;

namespace {

constexpr float MATCHING_MACHINE_X = -7;
constexpr float DEMASKING_MACHINE_X = -16;
constexpr const char* HINT = "@PopupMatchingHint";

}  // namespace

class Machines : public Journey {
protected:
    /// The matching machine, with an adult in front of each pod.
    static SavedGame RoomWith(UnicornTypes left, UnicornTypes right) {
        // The adults stand at -10 and -4, on either side of the machine. Nothing is written yet,
        // so callers can add to the save before WriteFor.
        return SavedGame()
            .Adult(left, MATCHING_MACHINE_X - 3)
            .Adult(right, MATCHING_MACHINE_X + 3)
            .Set("MatchingMachineUnlocked", 1)
            .Set("MatchingMachine", 1)
            .Set("MatchingMachinex", "-7.00")
            .Set("MatchingMachinez", "4.12");
    }

    void GoTo(float x) {
        EnterRoom(player);
        ScrollTo(player, x);
    }

    void Bring(UnicornTypes kind, const Target& place) { Fetch(player, AdultOf(player, kind), place); }

    // Left and right name the pods and not where the adults stand, so a pair can also be put in
    // crosswise.
    void FillPods(UnicornTypes left, UnicornTypes right) {
        Bring(left, "pod1_snap");
        Bring(right, "pod2_snap");
        // Gives the machine two frames to take note of its pods before a test reads its fields.
        player.RunFrames(2);
    }

    std::string StateOf(UnicornTypes kind) { return FieldOf(AdultOf(player, kind), "state"); }
    Value EggInDome() { return player.Field("@Machine", "shownEgg"); }

    // Shared by the cycle that runs through and the one that a restart interrupts, so both must
    // end alike: one egg, free parents, an inactive machine and a count of one.
    void ExpectOneRainbowEggAndFreeParents() {
        const Spot egg = player.Until("@BaseBabyBehaviour", 3);
        EXPECT_EQ(egg.Fields()["animalData"]["type"], "SmallRainbow");
        UntilField(player, AdultOf(player, SmallBlue), "state", "Walking", 4);
        // Leaves time for a second egg to show itself before the babies are counted.
        player.Wait(1);
        EXPECT_NE(StateOf(SmallPinky), "InPod");
        EXPECT_EQ(player.Count("@BaseBabyBehaviour"), 1);
        EXPECT_EQ(player.Saved("SmallRainbowNumber"), "2");
        EXPECT_EQ(player.Saved("MatchingMachineActive"), "0");
        EXPECT_EQ(player.Saved("MatchingCount"), "1");
    }
};

TEST_F(Machines, TheHintedPairLaysANewKindOnce) {
    RoomWith(SmallBlue, SmallPinky).WriteFor(player);
    GoTo(MATCHING_MACHINE_X);
    EXPECT_EQ(player.Field(HINT, "popupType"), "Hint");
    EXPECT_EQ(player.Field(HINT, "shownResult"), "SmallRainbow");

    FillPods(SmallBlue, SmallPinky);
    EXPECT_EQ(EggInDome(), "portraits/egg/SmallRainbow");
    player.Tap("@ButtonMachineStart");
    player.Wait(1);
    // A second press during the cycle must not start another; the count of one egg and one
    // matching below would show it.
    player.Tap("@ButtonMachineStart");
    // Tries to pull a parent out while the machine works. It has to stay in its pod.
    player.Drag(AdultOf(player, SmallBlue), "640,100");
    EXPECT_EQ(StateOf(SmallBlue), "InPod");
    ExpectOneRainbowEggAndFreeParents();
    EXPECT_EQ(player.Field(HINT, "state"), "CoolDown");

    ScrollTo(player, MATCHING_MACHINE_X);
    // The same pair with the pods swapped still finds its recipe, but the room has a SmallRainbow
    // by now, so the result is Wrong.
    FillPods(SmallPinky, SmallBlue);
    EXPECT_EQ(player.Field("@Machine", "matchingResult"), "SmallRainbow");
    EXPECT_EQ(player.Field("@Machine", "result"), "Wrong");
}

TEST_F(Machines, APairWithoutARecipeIsRefusedAndCanBeTakenOut) {
    RoomWith(SmallBlue, TallWavy).WriteFor(player);
    GoTo(MATCHING_MACHINE_X);
    FillPods(SmallBlue, TallWavy);
    EXPECT_EQ(CountSounds(player.TakeSounds(), "machine/negative"), 1);
    player.Tap("@ButtonMachineStart");
    // Longer than the three seconds in which a good pair must lay its egg, so finding none here is
    // no matter of haste.
    player.Wait(4);
    EXPECT_EQ(player.Count("@BaseBabyBehaviour"), 0);

    Bring(TallWavy, "640,200");
    EXPECT_TRUE(player.Field("@Machine", "animal2").IsNull());
    // Moves the creature straight from the first pod to the second. The first must forget it, or
    // one creature would count as both parents.
    Bring(SmallBlue, "pod2_snap");
    EXPECT_EQ(StateOf(SmallBlue), "InPod");
    EXPECT_TRUE(player.Field("@Machine", "animal1").IsNull());
}

TEST_F(Machines, ACreatureInFrontOfAPodDoesNotSpoilTheDrop) {
    RoomWith(SmallBlue, TallWavy).WriteFor(player);
    GoTo(MATCHING_MACHINE_X);
    // One that is let go above the pod falls past it, while the other is fetched.
    const Spot passer = AdultOf(player, TallWavy);
    const Spot pod = player.Until("pod1_snap");
    // Screen y grows upwards, so this lets go 200 pixels above the pod.
    Bring(TallWavy, pod.Screen() + Vec2(0, 200));
    // Picks up the second creature while the first is still falling, so that both are at the pod
    // at the same time.
    player.Press(AdultOf(player, SmallBlue));
    player.Until(
        "it to pass", [&] { return passer.Screen().y < pod.Screen().y; }, 2);
    // Moves the finger within one frame to where the passer is just then, so the release happens
    // with another creature under it.
    player.Move(passer, Player::FRAME);
    player.Release();
    EXPECT_EQ(StateOf(SmallBlue), "InPod");
}

TEST_F(Machines, AHintWithAMissingParentGoesAndComesBackAtAPress) {
    RoomWith(SmallBlue, TallWavy).WriteFor(player);
    GoTo(MATCHING_MACHINE_X);
    const Spot hint = player.Until(HINT);
    EXPECT_EQ(FieldOf(hint, "popupType"), "OptionalHint");
    EXPECT_EQ(hint.node->Find("Animal1")->Require<SpriteRenderer>().sprite->Name(), "portraits/head/SmallBlue");
    // The parent in the room shows as a head, the one still missing as an egg.
    EXPECT_EQ(hint.node->Find("Animal2")->Require<SpriteRenderer>().sprite->Name(), "portraits/egg/SmallPinky");
    UntilField(player, hint, "state", "Inactive", 12);

    // A finger that slides off is no press.
    const Vec2 button = player.Until("@ButtonMachineStart").Screen();
    // Presses on the button but lets go 60 pixels beside it, which must leave the hint Inactive.
    player.Drag(button, button + Vec2(60, 0));
    player.Wait(1);
    EXPECT_EQ(FieldOf(hint, "state"), "Inactive");
    player.Tap(button);
    UntilField(player, hint, "state", "Active", 1);
}

TEST_F(Machines, TheRecipePictureFadesWhatTheRoomLacks) {
    RoomWith(SmallBlue, SmallPinky).WriteFor(player);
    GoTo(MATCHING_MACHINE_X);
    player.Tap("@ButtonMachineScheme");
    // The row belongs to the popup, so it and the two pictures are read before the popup is
    // closed.
    Node& row = *player.Until("RecipeSmallRosy", 1).node;
    const RigGraphic& present = row.Find("Parent1")->Require<RigGraphic>();
    const RigGraphic& missing = row.Find("Parent2")->Require<RigGraphic>();
    EXPECT_EQ(present.GetRig().Skin(), "SmallPinky");
    EXPECT_EQ(present.color.a, 1);
    EXPECT_EQ(missing.GetRig().Skin(), "SmallMint");
    // The room has SmallPinky but no SmallMint, so only the second parent is drawn at half
    // strength. Both values are exact as floats and can be compared directly.
    EXPECT_EQ(missing.color.a, 0.5f);

    player.Wait(1);
    player.Tap("!UIButtonClosePopupOnClick.Close");
    player.UntilGone("@PopupMatchingScheme", 1);
}

TEST_F(Machines, ACycleCutShortFinishesAfterARestart) {
    RoomWith(SmallBlue, SmallPinky).WriteFor(player);
    EarlierRun([&] {
        GoTo(MATCHING_MACHINE_X);
        FillPods(SmallBlue, SmallPinky);
        player.Tap("@ButtonMachineStart");
        // Half a second is well inside the cycle, so the run ends with both parents still in their
        // pods.
        player.Wait(0.5);
    });
    EnterRoom(player);
    EXPECT_EQ(player.Field("@Machine", "working"), true);
    EXPECT_EQ(StateOf(SmallBlue), "InPod");
    ExpectOneRainbowEggAndFreeParents();
}

/// The screen's shapes, from 4:3 to 21:9.
class HintOnEveryShape : public Machines, public testing::WithParamInterface<Vec2i> {
protected:
    // Set before the test body enters the room, so the layout is made for this shape from the
    // start.
    HintOnEveryShape() { player.setup.size = GetParam(); }
};

TEST_P(HintOnEveryShape, LeavesTheHintedPairAndItsResultUncovered) {
    RoomWith(SmallBlue, SmallPinky).WriteFor(player);
    GoTo(MATCHING_MACHINE_X);
    const Spot hint = player.Until(HINT);
    UntilField(player, hint, "state", "Active", 2);
    player.Wait(1);
    const Camera& camera = *Camera::Main();
    const Bounds bubble = hint.node->Require<SpriteRenderer>().WorldBounds();
    // The bubble lies in the world and the buttons on the screen. Both of its corners go through
    // the camera, so that the two can be compared in pixels.
    const Rect seen = Rect::FromCorners(camera.WorldToScreen(bubble.min), camera.WorldToScreen(bubble.max));
    for (const char* name : {"VideoSpot", "VideoBox", "Double", "CoinsBar", "Back", "ScrollLeft", "ScrollRight"}) {
        const Spot button = player.Until(name);
        EXPECT_FALSE(UiRect::Of(*button.node).ScreenRect().Overlaps(seen)) << name << " covers the hint";
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, HintOnEveryShape,
                         testing::Values(Vec2i{1024, 768}, Vec2i{1280, 800}, Vec2i{1920, 1080}, Vec2i{2520, 1080}));

/// The id of the second parent in a saved cycle whose first is SmallBlue.
class BrokenCycle : public Machines, public testing::WithParamInterface<int> {};

TEST_P(BrokenCycle, IsAbandoned) {
    // Ids follow the order in which the adults are added: SmallBlue 0, SmallPinky 1, SmallRainbow
    // 2, TallWavy 3. The values of the suite rely on it, so a new adult belongs at the end.
    RoomWith(SmallBlue, SmallPinky)
        .Adult(SmallRainbow, 0)
        .Adult(TallWavy, 6)
        .Set("MatchingMachineActive", 1)
        .Set("MatchingAnimal1", 0)
        .Set("MatchingAnimal2", GetParam())
        .WriteFor(player);
    EnterRoom(player);
    EXPECT_NE(StateOf(SmallBlue), "InPod");
    // A cycle that had been taken up again would have laid its egg by now.
    player.Wait(4);
    EXPECT_EQ(player.Count("@BaseBabyBehaviour"), 0);
    EXPECT_EQ(player.Saved("MatchingMachineActive"), "0");
}

// The same creature twice; a result that the room has; no recipe; nobody.
INSTANTIATE_TEST_SUITE_P(Machines, BrokenCycle, testing::Values(0, 1, 3, 99));

TEST_F(Machines, TheElephantTakesAHatOffForACoinAndLeavesTheHatlessAlone) {
    SavedGame().Adult(SmallBlue, -11).Adult(SmallChonky, -14).Set("MatchingMachineUnlocked", 1).WriteFor(player);
    const Path hat = DataFolder() / "HatPinkyHeart.png";
    // The hat is a picture file in the data folder and must be there before the room is entered.
    // Its disappearance later proves that the hat is really gone.
    files::Write(hat, Image(64, 64, {140, 120, 240, 255}).EncodePng());
    GoTo(DEMASKING_MACHINE_X);

    Bring(SmallBlue, "pod_snap");
    // Without a hat the creature is not taken in, and it is then carried off to make way for the
    // next.
    EXPECT_NE(StateOf(SmallBlue), "InPod");
    player.Wait(1);
    Bring(SmallBlue, "900,200");

    const Spot wearer = AdultOf(player, SmallChonky);
    Bring(SmallChonky, "pod_snap");
    EXPECT_EQ(FieldOf(wearer, "state"), "InPod");
    // The file must outlast the arrival in the pod; only the finished cycle removes it.
    EXPECT_TRUE(files::Exists(hat));
    UntilField(player, wearer, "state", "Walking", 8);
    EXPECT_EQ(FieldOf(wearer, "hasHat"), "false");
    EXPECT_FALSE(files::Exists(hat));
    EXPECT_TRUE(player.Field("@DemaskingMachine", "animal").IsNull());

    Bring(SmallChonky, "900,200");
    // The coin is not paid by the machine directly: it comes from tapping the trash that lies
    // there afterwards.
    player.Tap("@TrashBehaviour");
    player.Wait(1);
    EXPECT_EQ(player.Saved("Coins"), "1");
}
