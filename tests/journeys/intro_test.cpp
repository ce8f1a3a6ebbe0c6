/*
 * Checks two ways into a scene: the intro, whose bar must fill before the room opens, and the
 * loading scene that covers a switch between scenes.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "journeys/journey.h"
#include "playtest/steps.h"
#include "shell/intro/loading_scene_script.h"
#include "shell/intro/progress_bar.h"

namespace {

using Intro = Journey;

TEST_F(Intro, TheMarkPlaysThenTheBarFillsAndTheRoomOpensOnlyWhenItIsFull) {
    player.setup.scene = "MarrowfenIntro";
    player.Until("@Loader");
    player.Wait(2);
    EXPECT_EQ(player.Count("ProgressHolder"), 0) << "the bar waits for the mark";

    const Node& bar = *player.Until("@ProgressBar").node;
    std::vector<float> fills;
    while (scenes::ActiveName() == "MarrowfenIntro") {
        // Taken before the frame runs, so the last entry is the bar as it stood just before the
        // scene changed, and the node is not read once its scene is no longer active.
        fills.push_back(bar.Require<UiImage>().fillAmount);
        player.RunFrames();
        ASSERT_LT(fills.size(), 300u) << "the room never opened";
    }
    ASSERT_GT(fills.size(), 10u) << "the bar was never seen to move";
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_LT(fills.front(), 0.5f);
    EXPECT_FLOAT_EQ(fills.back(), 1);
    player.UntilScene("Game");
}

TEST_F(Intro, TheLoadingSceneCoversTheSwitchTakesItselfAwayAndLetsTheNextLoadThrough) {
    EnterRoom(player);
    for (const char* target : {"Drawing", "Game"}) {
        LoadingSceneScript::Load(target, "Loading", 0.3f);
        // Asked for while the first load is under way, this one must be dropped, as the first
        // target is still reached. The second round shows that loads are let through again
        // afterwards.
        LoadingSceneScript::Load("Jumper", "Loading", 0.3f);
        player.Until("@LoadingSceneScript");
        player.UntilScene(target);
        player.UntilGone("@LoadingSceneScript");
        EXPECT_FALSE(LoadingSceneScript::IsLoading);
        EXPECT_FALSE(scenes::IsLoaded("Loading"));
    }
}

}  // namespace
