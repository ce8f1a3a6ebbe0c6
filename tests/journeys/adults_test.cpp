/*
 * Plays a room of saved adult creatures through a scripted player and checks how they eat, fly,
 * walk, talk, dance, jump, ride toys, grow and wear hats. A test describes its creatures in a
 * SavedGame, Enter writes that save and opens the room, and the helpers then read the live
 * creatures from World::instance. Behaviour that starts by chance is awaited with a time limit
 * instead of being expected on a certain frame. The last test lets every kind run for half an hour
 * of game time and checks limits on each frame.
 */
#include "creatures/adult/hat_file.h"
#include "creatures/adult/kinds/unicorn_behaviour.h"
#include "creatures/animation/animation_generator.h"
#include "creatures/toys/loose/toy_ball.h"
#include "creatures/toys/pairs/toy_seesaw_base.h"
#include "creatures/toys/toy_base.h"
#include "engine/core/frame.h"
#include "engine/scene/game_loop.h"
#include "journeys/journey.h"
#include "playtest/steps.h"
#include "world/save/keys.h"
#include "world/world.h"

using enum AnimalState;

class Adults : public Journey {
protected:
    // The save has to be written first, because the room is filled from it on entering.
    void Enter(const SavedGame& saved) {
        saved.WriteFor(player);
        EnterRoom(player);
    }

    /// In the order of their kinds.
    static UnicornBehaviour& Adult(int index = 0) {
        // Looked up afresh on each call. A wrong index or a creature of another class throws here,
        // so a test cannot go on with a bad reference.
        return dynamic_cast<UnicornBehaviour&>(*World::instance->animals.at(index));
    }
    static Vec3 PlaceOf(const BaseAnimalBehaviour& animal) { return animal.Owner().Position(); }
    static bool IsOnSeesaw(const BaseAnimalBehaviour& animal) {
        // The pointer form of the cast gives null for other toys. The toy is dereferenced, so ask
        // only about a creature that is in one.
        return dynamic_cast<const ToySeesawBase*>(&*animal.toy) != nullptr;
    }
    // The floor's y depends on z, so height is measured from the floor at the creature's own
    // depth. Zero means standing on it, and a negative value means sunk into it.
    static float Altitude(const BaseAnimalBehaviour& animal) {
        return PlaceOf(animal).y - World::GetYFromZ(PlaceOf(animal).z);
    }
    static std::string_view Playing(const BaseAnimalBehaviour& animal, AnimationTrack track) {
        return animal.skeletonAnimation->Current(static_cast<int>(track))->Name();
    }
    static int CountIn(AnimalState state) {
        return std::ranges::count_if(World::instance->animals, [&](auto& animal) { return animal->State() == state; });
    }

    void UntilState(const BaseAnimalBehaviour& animal, AnimalState state, double patience = Player::PATIENCE) {
        player.Until(
            NameOf(state), [&] { return animal.State() == state; }, patience);
    }

    // Tries up to three times, stopping as soon as the creature eats. Each try waits until it can
    // eat and scrolls to it before dragging the food box onto it. The ASSERT at the end leaves
    // only this helper when it fails, so the calling test still runs on to its own checks.
    void Feed(BaseAnimalBehaviour& animal) {
        // It may begin something else while the box is on its way.
        for (int attempt = 0; attempt < 3 && animal.State() != Eating; ++attempt) {
            player.Until("a free moment", [&] { return animal.CanEat(); });
            ScrollTo(player, PlaceOf(animal).x);
            player.Wait(0.2);
            player.Drag("@ItemFoodBox", animal.Owner(), 0.3);
        }
        ASSERT_EQ(animal.State(), Eating);
    }
};

TEST_F(Adults, EachKindsFigureIsMarkedAsTheOneItsAnimationListsDrive) {
    Enter(SavedGame()
              .Adult(UnicornTypes::SmallBlue, -3)
              .Adult(UnicornTypes::TallWavy, 0)
              .Adult(UnicornTypes::PegasieAngel, 3));
    ASSERT_EQ(player.Count("@AnimationGenerator"), 3);
    for (const auto& animal : World::instance->animals) {
        // The count above would also hold with a marker on the wrong node, so each creature's own
        // figure is asked for it.
        EXPECT_NE(animal->skeletonAnimation->Owner().Get<AnimationGenerator>(), nullptr)
            << NameOf(animal->animalData.type);
    }
}

TEST_F(Adults, AHungryOneAsksForFoodAndEveryThirdMealEndsInAPoop) {
    Enter(SavedGame().Adult(UnicornTypes::SmallMint, 0));
    UntilState(Adult(), WaitingForFood, 190);
    // Together with the limit of 190 seconds above, this keeps hunger from coming too early as
    // well as too late.
    EXPECT_GE(frame::Time(), 90);
    EXPECT_EQ(player.Field("@MindBubble", "bubleType").ToText(), "AdultFeed");

    for (int meal = 1; meal <= 3; ++meal) {
        Feed(Adult());
        player.Until("the meal's end", [] { return Adult().State() != Eating; });
        // Meals 1 and 2 send it walking; at meal 3 the test `meal < 3` fails and Pooping is
        // expected.
        EXPECT_EQ(Adult().State(), meal < 3 ? Walking : Pooping);
        EXPECT_EQ(Playing(Adult(), AnimationTrack::Eat), "");
    }
    const TrashData poop = World::instance->listTrash.list.back();
    EXPECT_EQ(poop.type, TrashData::POOP);
    // The expected depth is 1.05 further along z than the creature, after the room's position
    // limits are applied. Without them the check would be wrong for a creature near the edge of
    // the floor.
    EXPECT_NEAR(poop.z, World::instance->ApplyPosRestrictions(PlaceOf(Adult()) + Vec3(0, 0, 1.05f)).z, 0.01);
    // The entry is in the trash list at once, but its object appears later, so the objects are
    // counted before the wait and again after it.
    const int pieces = player.Count("@TrashBehaviour");
    player.Wait(1.1);
    EXPECT_EQ(player.Count("@TrashBehaviour"), pieces + 1);
    UntilState(Adult(), Walking, 1);
}

TEST_F(Adults, AThrownOneFliesNoFasterThanTheLimitBouncesAndWalksOn) {
    Enter(SavedGame().Adult(UnicornTypes::TallOrange, -3));
    player.Press(Adult().Owner());
    player.Move(Vec2(300, 300), 0.3);
    EXPECT_EQ(Adult().State(), Dragging);
    EXPECT_EQ(Playing(Adult(), AnimationTrack::Body), "pickup");
    // The flick covers 300 by 260 pixels, about 397, in 0.08 seconds. That is nearly 5000 pixels a
    // second, enough to reach the speed limit of 12 checked below.
    player.Move(Vec2(600, 560), 0.08);
    player.Release();
    const Vec3 letGo = PlaceOf(Adult());
    ASSERT_EQ(Adult().State(), GetBackUp);
    EXPECT_NEAR(glm::length(Adult().rb->Velocity()), 12, 0.3);
    EXPECT_FALSE(World::instance->isDraggingObject);

    player.Until("the floor", [] { return Altitude(Adult()) < 0.1f; });
    // The floor must have been reached first: in its first flight the creature may be above 0.3
    // already, which would pass for a bounce.
    player.Until(
        "a bounce", [] { return Altitude(Adult()) > 0.3f; }, 0.5);
    UntilState(Adult(), Walking, 3);
    EXPECT_GT(PlaceOf(Adult()).x, letGo.x + 8);
    EXPECT_NEAR(PlaceOf(Adult()).z, letGo.z, 2.5);
    EXPECT_NEAR(Altitude(Adult()), 0, 0.05);
}

TEST_F(Adults, OneHeldWhenTheGameLeavesTheScreenIsLetGoAndLandsOnItsFeet) {
    Enter(SavedGame().Adult(UnicornTypes::TallOrange, -3));
    player.Press(Adult().Owner());
    player.Move(Vec2(640, 500), 0.3);
    player.Wait(0.5);
    ASSERT_EQ(Adult().State(), Dragging);
    // The pointer is never released in this test, so losing the focus alone has to end the drag
    // and clear the world's dragging flag.
    player.Focus(false);
    player.Wait(0.2);
    EXPECT_NE(Adult().State(), Dragging);
    EXPECT_FALSE(World::instance->isDraggingObject);
    player.Focus(true);
    UntilState(Adult(), Walking, 4);
    EXPECT_NEAR(Altitude(Adult()), 0, 0.05);
}

TEST_F(Adults, OneHeldAtTheEdgeScrollsTheRoomAndFallsWhenLetGoGently) {
    Enter(SavedGame().Adult(UnicornTypes::PegasieAngel, 0));
    player.Press(Adult().Owner());
    player.Move(Vec2(1280 - 64, 500), 0.2);
    // Read only once the pointer rests 64 pixels from the right edge. The camera should then move
    // 4 units in half a second, which is 8 units a second.
    const float before = player.Until("@CameraMovement").World().x;
    player.Wait(0.5);
    EXPECT_NEAR(player.Until("@CameraMovement").World().x - before, 4, 0.1);
    EXPECT_EQ(Playing(Adult(), AnimationTrack::Wings), "wingUp");

    player.Move(Vec2(640, 500), 0.2);
    // The pointer stays still before the release, so the creature is dropped and not thrown.
    player.Wait(2);
    player.Release();
    UntilState(Adult(), Walking, 3);
    EXPECT_NEAR(Altitude(Adult()), 0, 0.05);
}

TEST_F(Adults, TheyTrotAtAnEasyPaceAndRestBetweenWalks) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 0));
    constexpr int FRAMES = 60 * 60;
    float distance = 0;
    int walking = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const Vec3 before = PlaceOf(Adult());
        player.RunFrames();
        distance += glm::distance(PlaceOf(Adult()), before);
        walking += Adult().State() == Walking;
    }
    // Distance is summed over all frames but divided by the time spent walking, so sliding about
    // while at rest would show up as too high a pace. The accepted range is 0.9 to 2.1.
    EXPECT_NEAR(distance / (walking * Player::FRAME), 1.5, 0.6);
    // Walking must fill more than half of the frames but not all of them, which proves that it
    // also rests.
    EXPECT_GT(walking, FRAMES / 2);
    EXPECT_LT(walking, FRAMES);
}

TEST_F(Adults, TwoThatMeetInViewFaceEachOtherTalkAndPart) {
    Enter(SavedGame()
              .Adult(UnicornTypes::SmallBlue, -4)
              .Adult(UnicornTypes::TallEmo, 0)
              .Adult(UnicornTypes::PegasieCurly, 4));
    player.Until(
        "a conversation", [] { return CountIn(Talking) == 2; }, 900);
    std::vector<BaseAnimalBehaviour*> pair;
    for (const auto& animal : World::instance->animals) {
        if (animal->State() == Talking) pair.push_back(animal.Get());
    }
    // Sorted by x, pair[0] is the one on the left. A flipped figure faces right, so the left one
    // flipped and the right one not flipped means that they face each other.
    std::ranges::sort(pair, {}, [](const BaseAnimalBehaviour* animal) { return PlaceOf(*animal).x; });
    EXPECT_TRUE(World::ObjectIsInCameraView(pair[0]->Owner()));
    EXPECT_TRUE(pair[0]->skeletonAnimation->flipped);
    EXPECT_FALSE(pair[1]->skeletonAnimation->flipped);
    player.Wait(2.4);
    EXPECT_EQ(CountIn(Talking), 2);
    player.Until(
        "goodbye", [] { return CountIn(Talking) == 0; }, 18);
}

TEST_F(Adults, NobodyIsLeftTalkingToThemselves) {
    Enter(SavedGame()
              .Adult(UnicornTypes::SmallBlue, -4)
              .Adult(UnicornTypes::TallEmo, 0)
              .Adult(UnicornTypes::PegasieCurly, 4));
    // With 90 as the last argument no talk may begin, so neither of the two enters Talking.
    Adult(0).BeginCommunication(Adult(0), Adult(1), 90);
    EXPECT_EQ(CountIn(Talking), 0);
    for (int round = 0; round < 8; ++round) {
        // Adult 0 is taken out of the talk straight after it is begun, which could leave adult 1
        // talking alone. In odd rounds adult 0 then turns to adult 2, so adult 1's former partner
        // may be talking again, but to someone else. Everyone still has to stop within the limit.
        Adult(0).BeginCommunication(Adult(0), Adult(1), 10);
        Adult(0).SetState(Walking);
        if (round % 2) Adult(0).BeginCommunication(Adult(0), Adult(2), 170);
        player.Until(
            "the end of all talk", [] { return CountIn(Talking) == 0; }, 21);
    }
}

TEST_F(Adults, FourThatComeTogetherDanceAtTheFrontAndHopBack) {
    SavedGame saved;
    // Takes every fourth kind, 0, 4, 8 up to 28, and places them 2 units apart from x = -7 to x =
    // 7.
    for (int kind = 0; kind < 8; ++kind) saved.Adult(static_cast<UnicornTypes>(kind * 4), kind * 2.0f - 7);
    Enter(saved);
    player.Until(
        "a dance", [] { return CountIn(Jumping) > 0; }, 900);
    // Remembers where each dancer was when the jump was first seen, because the end of the test
    // compares its place with this one after the hop back.
    std::vector<std::pair<BaseAnimalBehaviour*, Vec3>> dancers;
    for (const auto& animal : World::instance->animals) {
        if (animal->State() == Jumping) dancers.emplace_back(animal.Get(), PlaceOf(*animal));
    }
    ASSERT_EQ(dancers.size(), 4u);

    player.Until(
        "all four to dance", [] { return CountIn(Dancing) == 4; }, 2);
    ScrollTo(player, PlaceOf(*dancers[0].first).x);
    // A tap on a dancer must not break up the dance, so all four are checked after it.
    player.Tap(dancers[0].first->Owner());
    for (const auto& [dancer, home] : dancers) {
        EXPECT_EQ(dancer->State(), Dancing);
        EXPECT_EQ(Playing(*dancer, AnimationTrack::Body), "danceTwirl");
        EXPECT_NEAR(PlaceOf(*dancer).z, -3.86, 1.7);
        EXPECT_NEAR(Altitude(*dancer), 0, 0.01);
    }
    player.Until(
        "the hop back", [&] { return dancers[0].first->CanInteract(); }, 9);
    for (const auto& [dancer, home] : dancers) {
        EXPECT_LT(glm::distance(PlaceOf(*dancer), home), 0.2);
        // The flag is off after a dance, so the same four cannot start another at once while they
        // still stand together.
        EXPECT_EQ(FieldOf(Spot(dancer->Owner(), dancer), "canDance"), "false");
    }
}

TEST_F(Adults, ADanceNeverTakesOneOutOfTheChildsHand) {
    // Had the machine's gift still to come, the camera would go to it, away from the dance.
    Enter(SavedGame()
              .Set(keys::MATCHING_MACHINE_UNLOCKED, 1)
              .Adult(UnicornTypes::SmallBlue, -6)
              .Adult(UnicornTypes::SmallMint, -2)
              .Adult(UnicornTypes::TallEmo, 2)
              .Adult(UnicornTypes::PegasieCurly, 6));
    player.Press(Adult(0).Owner());
    player.Move(Vec2(640, 200), 0.2);
    // Puts the other three back on their places around the middle and makes them wait, then lets
    // half a second pass. It is repeated because they would otherwise walk off by themselves.
    const auto gather = [&] {
        const Vec3 places[] = {World::OnFloor(-1.8f, -1), World::OnFloor(1.8f, -1), World::OnFloor(0, 0.8f)};
        for (int index = 1; index < 4; ++index) {
            Adult(index).Owner().SetPosition(places[index - 1]);
            Adult(index).SetState(Waiting);
        }
        player.Wait(0.5);
    };
    // 80 rounds of half a second give a dance 40 seconds in which it could wrongly begin with the
    // held one.
    for (int step = 0; step < 80; ++step) gather();
    EXPECT_EQ(Adult(0).State(), Dragging);
    EXPECT_EQ(CountIn(Jumping) + CountIn(Dancing), 0);
    player.Release();
    // The same gathering with adult 0 let go must start a dance within four rounds. This shows
    // that the hold was what prevented it above, and not the places chosen.
    for (int step = 0; step < 4 && CountIn(Jumping) == 0; ++step) gather();
    EXPECT_EQ(CountIn(Jumping), 4);
}

TEST_F(Adults, AJumpEndsWhateverTheFrameRateAndWhateverReplacesItsSquat) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 0));
    for (const bool interrupted : {false, true}) {
        Adult().SetState(InToy);
        const Vec3 target = PlaceOf(Adult()) + Vec3(2, 0, 0);
        bool landed = false;
        // PerformJump is called once per frame until it reports the landing, and 20 frames is the
        // limit. The creature may not be interacted with until then. The loop ends on landing, so
        // the jump is not started again.
        for (int frame = 0; frame < 20 && !landed; ++frame) {
            Adult().PerformJump(PlaceOf(Adult()), target, [&] { landed = true; });
            EXPECT_EQ(Adult().CanInteract(), landed);
            // Replaces the jump's own animation on every frame, so a jump that waited for that
            // animation to finish would never land.
            if (interrupted) Adult().PlayAnimation(Animations::Walk, true);
            // Runs the game loop directly with its longest step instead of the player's usual
            // frame.
            if (!landed) game_loop::RunFrame(frame::MAX_DELTA);
        }
        EXPECT_TRUE(landed);
        // Compared exactly: the jump has to finish on the target and not merely near it, even with
        // such long steps.
        EXPECT_EQ(PlaceOf(Adult()), target);
    }
}

TEST_F(Adults, TheBallTurnsOnlyThoseThatAreWalking) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 0).Decorations(3));
    ToyBall& ball = *World::instance->ball;
    // Places the ball 3 units from the creature, to the right for 1 and to the left for -1, with
    // its interest timer refilled.
    const auto putBall = [&](float side) {
        ball.interestTimer = 10;
        ball.Owner().SetPosition(PlaceOf(Adult()) + Vec3(3 * side, 0, 0));
        player.RunFrames(3);
    };
    putBall(1);
    // Shows that a walker does notice the ball at this distance, so the dancer below is not left
    // alone merely because the ball is too far away.
    EXPECT_TRUE(Adult().interestedInBall);
    Adult().SetState(Dancing);
    putBall(-1);
    EXPECT_EQ(Playing(Adult(), AnimationTrack::Body), "danceTwirl");
}

TEST_F(Adults, AThirdMealCutShortByAToyPoopsOnlyAfterTheRide) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 2).Decorations(2));
    // Each entry into Eating counts as a meal even though the one before was not finished, so the
    // toy interrupts the third.
    for (int meal = 0; meal < 3; ++meal) Adult().SetState(Eating);
    player.Wait(1);
    ASSERT_TRUE(player.Until("@ToyTrampoline").node->Require<ToyBase>().EquipToy(&Adult()));
    EXPECT_EQ(Adult().State(), InToy);
    EXPECT_EQ(Playing(Adult(), AnimationTrack::Eat), "");
    player.Until("the ride's end", [] { return Adult().State() != InToy; });
    // The poop that was due is kept through the ride and comes in place of walking.
    EXPECT_EQ(Adult().State(), Pooping);

    // It is tired of that toy for a moment, but of no other.
    EXPECT_FALSE(Adult().CanUseObject(*player.Until("@ToyTrampoline").node));
    EXPECT_TRUE(Adult().CanUseObject(*player.Until("@BedBehaviour").node));
    // Long enough for the tiredness to pass.
    player.Wait(2.6);
    EXPECT_TRUE(Adult().CanUseObject(*player.Until("@ToyTrampoline").node));
}

TEST_F(Adults, AHalfGrownOneGrowsUpForGoodAfterThreeMealsAndATap) {
    Enter(SavedGame()
              .Adult(UnicornTypes::SmallPear, 0)
              .Set(keys::LifeStage("SmallPear"), 2)
              .Set(keys::BabyFeedCounter(0), 2));
    // Life stage 2 is shown at 0.8 of full size. The save already counts two meals, so the single
    // Feed below is the third.
    EXPECT_FLOAT_EQ(Adult().Owner().LocalScale().x, 0.8f);
    Feed(Adult());
    UntilState(Adult(), Walking);
    player.Tap(Adult().Owner());
    EXPECT_TRUE(Adult().IsRoaming());
    // Growing takes time. Afterwards the size must be exactly 1 and the saved stage 3, so that it
    // stays grown up in the next game.
    player.Wait(2.1);
    EXPECT_EQ(Adult().Owner().LocalScale().x, 1);
    EXPECT_EQ(player.Saved("SmallPear").ToText(), "3");
    player.Press(Adult().Owner());
    EXPECT_EQ(Adult().State(), Dragging);
}

TEST_F(Adults, AHalfGrownOneComesOutOfAToyNoBiggerThanItWentIn) {
    Enter(SavedGame().Adult(UnicornTypes::SmallPear, 2).Set(keys::LifeStage("SmallPear"), 2).Decorations(2));
    ASSERT_TRUE(player.Until("@ToyTrampoline").node->Require<ToyBase>().EquipToy(&Adult()));
    player.Until("the ride's end", [] { return Adult().State() != InToy; });
    // The ride has to give back the size that the rider came with; setting it to 1 would make this
    // one look fully grown.
    EXPECT_FLOAT_EQ(Adult().Owner().LocalScale().x, 0.8f);
}

TEST_F(Adults, AHatFollowsTheHeadAndAFileThatIsNoPictureIsNoHat) {
    const std::string picture = Image(350, 175, {255, 0, 0, 255}).EncodePng();
    files::Write(DataFolder() / "HatPinkyHeart.png", picture);
    // The first 60 bytes hold the PNG signature and header but not the whole picture. The file
    // exists and begins like a picture, yet it cannot be decoded.
    files::Write(DataFolder() / "Hat24.png", picture.substr(0, 60));
    Enter(SavedGame().Adult(UnicornTypes::SmallChonky, -2).Adult(UnicornTypes::PegasieCurly, 2));
    EXPECT_FALSE(Adult(1).DoesHatExist());
    EXPECT_FALSE(Adult(1).hat->IsActive());

    ASSERT_TRUE(Adult(0).hat->IsActive());
    Adult(0).animController->Turn(Direction::Right);
    player.RunFrames();
    EXPECT_LT(glm::distance(Adult(0).hat->Position(), Adult(0).skeletonAnimation->BonePosition("hat")), 0.01);
    // The picture is 350 by 175, so its height is half its width: 175 / 350 = 0.5.
    EXPECT_EQ(Vec2(Adult(0).hat->Child(0).LocalScale()), Vec2(1, 0.5));
    // Facing right flips the figure, but the hat must not be mirrored with it.
    EXPECT_GT(Adult(0).hat->Scale().x, 0);
    Adult(0).RemoveHat();
    // Taking the hat off also deletes its file, or it would be back on the next visit.
    EXPECT_FALSE(files::Exists(HatFile(UnicornTypes::SmallChonky)));
}

TEST_F(Adults, OneWithNoSkinLeavesTheRoomsListAndNoShadow) {
    Enter(SavedGame().Adult(UnicornTypes::SmallBlue, 0));
    // Counted before the skinless creature is loaded, so that a shadow left behind by it would
    // raise the number.
    const int shadows = player.Count("@Shadow");
    World& world = *World::instance;
    world.LoadAdult(Vec3(0), FromEuler(Vec3(0)), world.gameParent.Get(), {UnicornTypes::None, AnimalLifeTypes::Adult},
                    false);
    player.RunFrames(3);
    EXPECT_EQ(world.animals.size(), 1u);
    EXPECT_EQ(player.Count("@Shadow"), shadows);
}

TEST_F(Adults, AllThirtyOneLeftAloneForHalfAnHourNeitherStickNorStrayNorSink) {
    SavedGame saved;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        // Spreads the kinds 0.9 apart in two rows by turns: kind 0 stands at x = -15, z = -0.5 and
        // kind 30 at x = 12.
        saved.Adult(static_cast<UnicornTypes>(kind), kind * 0.9f - 15, kind % 2 ? -3 : -0.5f);
    }
    Enter(saved.Decorations(World::toyCount));
    const World& world = *World::instance;
    ASSERT_EQ(std::ssize(world.animals), KIND_COUNT);

    // When and where a creature was last seen to make progress. The time is renewed by a change of
    // state, or by more than 1 unit covered while walking.
    struct Sighting {
        AnimalState state = AnimalState::None;
        Vec3 place{0};
        double since = 0;
    };
    std::vector<Sighting> last(KIND_COUNT);
    std::set<AnimalState> seen;
    while (frame::Time() < 30 * 60) {
        // Each frame: a creature that ends one conversation may meet the next partner a frame later.
        player.RunFrames();
        player.TakeSounds();
        for (int index = 0; index < KIND_COUNT; ++index) {
            const BaseAnimalBehaviour& animal = Adult(index);
            const AnimalState state = animal.State();
            const Vec3 place = PlaceOf(animal);
            const auto where = [&] {
                return fmt::format("{} is {} at {:.2f}, {:.2f}, {:.2f} after {:.0f} s", animal.animalData.KindName(),
                                   NameOf(state), place.x, place.y, place.z, frame::Time());
            };
            // One walk may follow another for any length of time, as long as it gets somewhere.
            if (state != last[index].state || (state == Walking && glm::distance(place, last[index].place) > 1)) {
                last[index] = {state, place, frame::Time()};
            }
            // Noted before the exceptions below, so that riders of the slingshot and the seesaw
            // count as seen too. Those two skip every limit that follows, including the walls.
            seen.insert(state);
            // The slingshot holds its rider until a child shoots it, and the seesaw's low end waits for a partner.
            if (state == InToy && (animal.toy->toy_type == ToyType::Slingshot || IsOnSeesaw(animal))) continue;
            // In so full a room, a sleep lasts 970 seconds.
            const double patience = state == InBed ? 1000 : state == InToy ? 120 : 25;
            ASSERT_LT(frame::Time() - last[index].since, patience) << where();
            // Toys and beds may hold a creature up to 1 below the floor line; elsewhere 0.3 is
            // allowed.
            ASSERT_GT(Altitude(animal), state == InToy || state == InBed ? -1 : -0.3) << where();
            if (animal.IsRoaming()) {
                ASSERT_LT(Altitude(animal), 1) << where();
            }
            ASSERT_TRUE(place.x > -world.roomWidthLeft && place.x < world.roomWidthRight) << where();
            ASSERT_TRUE(place.z > -5.8f && place.z < 4) << where();
        }
    }
    EXPECT_LE(world.listTrash.list.size(), 60u);
    // Guards against a half hour in which little happened, since the limits above would hold for
    // creatures that hardly did anything.
    EXPECT_THAT(seen, testing::IsSupersetOf({Walking, Waiting, Talking, Dancing, WaitingForFood, Pooping, InToy}));
}
