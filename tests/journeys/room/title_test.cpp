/*
 * Drives the title menu and the ways between it and the room: the fade to a first egg, the sound
 * toggles, the direct return from a mini-game, the developer panel and the notice at the bottom of
 * the screen. What has to outlast a launch is set in an EarlierRun and checked in the run after
 * it. World's static fields carry a request across a scene load and are checked to be cleared
 * afterwards.
 */
#include "engine/core/app.h"
#include "engine/core/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "journeys/room/room_journey.h"
#include "world/world.h"

using testing::Contains;

TEST_F(RoomJourney, PlayFadesThroughBlackToAFirstEggAndTheHomesMusic) {
    player.Until("!World.StartGame");
    player.Wait(1);
    EXPECT_LE(player.Field("@Curtain", "fade").AsFloat(), 0);
    EXPECT_EQ(player.Count("@BaseBabyBehaviour"), 0);

    player.Tap("!World.StartGame");
    player.Until("!World.Back", 0.6);
    // The room's Back button is already there while the curtain is almost opaque, so the change of
    // scene stays hidden.
    EXPECT_GT(player.Field("@Curtain", "fade").AsFloat(), 0.9f);
    player.Wait(3);
    EXPECT_LE(player.Field("@Curtain", "fade").AsFloat(), 0);
    EXPECT_EQ(player.Count("!World.StartGame"), 0);
    ASSERT_EQ(player.Count("@BaseBabyBehaviour"), 1);
    EXPECT_TRUE(player.Until("@BaseBabyBehaviour").IsOnScreen());
    EXPECT_EQ(World::GetAnimalLifeType(UnicornTypes::SmallBlue), AnimalLifeTypes::Egg);
    // Counts cannot be negative, so a sum of 0 proves that none of the three is there.
    EXPECT_EQ(player.Count("@Giftbox") + player.Count("@TrashBehaviour") + player.Count("!World.GamesOpen"), 0);
    EXPECT_THAT(LoopsPlaying(player), Contains("music/playroom"));
    EXPECT_TRUE(World::tutorialMode);

    BackToTitle();
    player.Wait(3);
    EXPECT_EQ(player.Count("@BaseBabyBehaviour"), 0);
    EXPECT_THAT(LoopsPlaying(player), testing::ElementsAre("music/title"));
    EXPECT_EQ(player.Count("@Marrowfen::Marrowfen"), 1);
    EnterRoom(player);
    EXPECT_EQ(player.Count("@BaseBabyBehaviour"), 1);
    // One id was used over two visits, so the second visit found the first egg again and made no
    // new one.
    EXPECT_EQ(SavedData::GetInt(keys::NEXT_ANIMAL_ID), 1);
}

// Volumes are in decibels, where 0 is unchanged and OFF_DECIBELS is silence. Music and effects are
// switched separately, so each check of one also looks at the other.
TEST_F(RoomJourney, AMuteHoldsFromTheNextLaunchsTitleMenuOn) {
    EarlierRun([&] {
        player.Until("MusicToggle");
        player.Wait(1);
        player.Tap("MusicToggle");
        EXPECT_EQ(audio::GroupVolume(MixerGroup::Music), audio::OFF_DECIBELS);
    });
    player.Until("MusicToggle");
    player.Wait(1);
    EXPECT_EQ(audio::GroupVolume(MixerGroup::Music), audio::OFF_DECIBELS);
    EXPECT_EQ(audio::GroupVolume(MixerGroup::Effects), 0);
    // Showing the saved mute on the toggle must not sound like a press.
    EXPECT_EQ(CountSounds(player.TakeSounds(), "ui/click"), 0);

    player.Tap("MusicToggle");
    player.Tap("SoundToggle");
    EXPECT_EQ(audio::GroupVolume(MixerGroup::Music), 0);
    EXPECT_EQ(audio::GroupVolume(MixerGroup::Effects), audio::OFF_DECIBELS);
    // The default of 1 makes a missing entry fail, so the 0 must really have been stored.
    EXPECT_EQ(prefs::GetInt(keys::pref::SFX, 1), 0);
}

TEST_F(RoomJourney, AMiniGameThatLoadsTheSceneAgainComesStraightBackToTheRoom) {
    Enter(SavedGame().Adult(UnicornTypes::TallEmo, 12).Decorations(4));
    // A recipient that is set when the scene loads leads past the title menu and moves the camera
    // towards that creature, here at x 12. It is back at -1 afterwards, so a later load does not
    // repeat this.
    World::recipientAnimal = static_cast<int>(UnicornTypes::TallEmo);
    LoadScene(Scenes::Game);
    player.RunFrames(3);
    EXPECT_EQ(player.Count("!World.StartGame"), 0);
    ASSERT_EQ(player.Count("@BaseAnimalBehaviour"), 1);
    EXPECT_GT(CameraX(), 5);
    EXPECT_EQ(World::recipientAnimal, -1);
}

TEST_F(RoomJourney, TheDeveloperPanelIsInDevelopmentBuildsOnlyAndSpawnsEachKindOnce) {
    EnterRoom(player);
    if (!app::IsDevelopmentBuild()) {
        EXPECT_EQ(player.Until("@World").node->Find("/Developer"), nullptr);
        return;
    }
    player.Tap("/Developer/Password");
    player.PressKey(Key::Enter);
    // Two taps more than there are kinds show that further taps add nobody.
    for (int tap = 0; tap < KIND_COUNT + 2; ++tap) player.Tap("!World.SpawnNextCreature");
    EXPECT_EQ(player.Count("@BaseAnimalBehaviour"), KIND_COUNT - 1) << "the first kind is there as an egg";

    player.Tap("!World.DeleteDataAndQuit");
    // Quitting must not write the deleted save again.
    player.Quit();
    EXPECT_FALSE(files::Exists(DataFolder() / SavedData::SAVED_DATA_FILE));
}

/// The screen's shapes, from a tall window to 21:9.
class TitleOnEveryShape : public RoomJourney, public testing::WithParamInterface<Vec2i> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so the size is in place when
    // the test body starts.
    TitleOnEveryShape() { player.setup.size = GetParam(); }
};

TEST_P(TitleOnEveryShape, TheHealthNoticeKeepsClearOfTheBottomEdge) {
    constexpr float CLEARANCE = 10;
    player.Until("!World.StartGame");
    player.Wait(1);
    Text& notice = player.Until("HealthNotice").node->Require<Text>();
    // `scale` turns layout units into screen pixels. The letters are centred in their box, so half
    // of the spare height lies below them: a box at y 4 that is 40 high with 20 of ink has its
    // letters start at 14, which clears 10.
    const Rect box = UiRect::Of(notice.Owner()).ScreenRect();
    const float scale = box.width / UiRect::Of(notice.Owner()).Size().x;
    const float ink = notice.Arranged().Size().y * scale;
    EXPECT_GE(box.y + (box.height - ink) / 2, CLEARANCE) << "its letters touch the edge";
}

INSTANTIATE_TEST_SUITE_P(Title, TitleOnEveryShape,
                         testing::Values(Vec2i{560, 880}, Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{2520, 1080}));
