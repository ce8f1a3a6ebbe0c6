#include "engine/core/frame.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "journeys/steps.h"
#include "minigames/prototypes/flying/flying_game_manager.h"
#include "minigames/prototypes/flying/obstacle_initialization.h"
#include "minigames/prototypes/flying/scroll_across_script.h"

namespace {

/// The flying prototype, opened by name and flown by holding and letting go.
class FlyingJourney : public Journey {
protected:
    void Open() {
        player.setup.scene = "FlyingPrototype";
        player.Until("@FlyingGameManager");
    }

    Value Game(std::string_view field) { return player.Field("@FlyingGameManager", field); }
    Node& Flyer() { return *player.Until("/Flyer").node; }

    /// Flies up and down for `seconds`, while `each` runs every frame.
    void Fly(
        double seconds, const std::function<void()>& each = [] {}) {
        for (double flown = 0; flown < seconds && !Game("gameEnded").AsBool(); flown += 1) {
            player.Press("640,360");
            for (int frame = 0; frame < 30; ++frame) {
                player.RunFrames();
                each();
            }
            player.Release();
            for (int frame = 0; frame < 30; ++frame) {
                player.RunFrames();
                each();
            }
        }
    }

    std::vector<Node*> Tagged(std::string_view tag) {
        std::vector<Node*> found;
        for (Node* node : scenes::ActiveNodes()) {
            if (node->HasTag(tag)) found.push_back(node);
        }
        return found;
    }

    /// As a spawn would, just ahead of the creature at its height.
    Node& Meet(const std::string& thing) {
        Node& game = *player.Until("/Game").node;
        const Vec3 ahead = Flyer().Position() + Vec3(2.5f, 0.8f, 0);
        Node& node = Instantiate(assets::Load<Template>("minigames/prototypes/flying/" + thing), ahead, &game);
        node.Require<ScrollAcrossScript>().Init(1, 30);
        if (auto* obstacle = node.Get<ObstacleInitialization>()) obstacle->Init();
        return node;
    }

    int Hearts() {
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += player.Count("/Canvas/Hearts/Heart" + std::to_string(i));
        return shown;
    }

    bool ObstaclesIgnored() { return physics2d::AreLayersIgnored(layers::Named("Player"), layers::Named("Obstacle")); }

    std::string EndTitle() { return player.Until("/Canvas/End/Card/Ribbon/Title").node->Require<Text>().text; }
};

}  // namespace

TEST_F(FlyingJourney, LastingTheWholeFlightWinsEvenWhileProtected) {
    Open();
    // A clear sky, but for one obstacle at the very end, so that the game is won while protected.
    Fly(43, [&] {
        for (Node* obstacle : Tagged("Obstacle")) obstacle->Destroy();
    });
    Meet("thorns");
    Fly(5);
    ASSERT_EQ(Game("won"), Value(true));
    EXPECT_EQ(frame::TimeScale(), 0) << "the game stands still under its end panel";
    EXPECT_EQ(EndTitle(), "YOU WIN!");
    player.Wait(0.5);
    player.Tap("!FlyingGameManager.TryAgainPress");
    player.UntilScene("FlyingPrototype");
    player.Wait(0.5);
    EXPECT_FALSE(ObstaclesIgnored()) << "no protection carries over into the next flight";
    EXPECT_EQ(frame::TimeScale(), 1);
}

TEST_F(FlyingJourney, ThreeObstaclesEndTheFlightWithAFewSecondsOfProtectionBetween) {
    Open();
    Meet("thorns");
    Fly(2);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_TRUE(ObstaclesIgnored());
    Meet("storm");
    Fly(1);
    EXPECT_EQ(Hearts(), 2) << "protected";
    Fly(3);
    EXPECT_FALSE(ObstaclesIgnored());
    for (int hit = 0; hit < 2; ++hit) {
        Meet("thorns");
        Fly(4);
    }
    EXPECT_EQ(Hearts(), 0);
    ASSERT_EQ(Game("gameEnded"), Value(true));
    EXPECT_EQ(EndTitle(), "YOU LOOSE");
    player.Wait(0.5);
    player.Tap("!FlyingGameManager.GoBackPress");
    player.UntilScene("PrototypeMenu");
}

TEST_F(FlyingJourney, EachPowerUpWorks) {
    Open();
    Meet("thorns");
    Fly(2);
    ASSERT_EQ(Hearts(), 2);
    Meet("life");
    Fly(1);
    EXPECT_EQ(Hearts(), 3) << "a life back";

    const float speed = Game("baseScrollingSpeedMultiplier").AsFloat();
    Meet("diamond");
    Fly(1);
    EXPECT_NEAR(Game("baseScrollingSpeedMultiplier").AsFloat(), speed * 0.6f, 1e-4f) << "slower";
    Fly(6);
    EXPECT_NEAR(Game("baseScrollingSpeedMultiplier").AsFloat(), speed, 1e-4f);

    Meet("crown");
    Fly(1);
    ASSERT_EQ(player.Count("/Flyer/Attractor"), 1);
    const int coins = Game("coinAmount").AsInt();
    Node& far = Meet("coin");
    far.SetPosition(far.Position() + Vec3(0, 1.2f, 0));
    Fly(2);
    EXPECT_GT(Game("coinAmount").AsInt(), coins) << "pulled in";
    Fly(5);
    EXPECT_EQ(player.Count("/Flyer/Attractor"), 0);

    Meet("laser");
    Fly(1);
    ASSERT_EQ(player.Count("/Flyer/Ray"), 1);
    const int beforeShot = Game("coinAmount").AsInt();
    const Ref<Node> target = &Meet("storm");
    target->SetPosition(Flyer().Position() + Vec3(6, 0.2f, 0));
    Fly(1);
    EXPECT_FALSE(target) << "shot";
    EXPECT_GT(Game("coinAmount").AsInt(), beforeShot) << "a shot obstacle counts as a coin";
    Fly(6);
    EXPECT_EQ(player.Count("/Flyer/Ray"), 0);

    Meet("star");
    Fly(1);
    EXPECT_EQ(player.Field("@FlyingUnicornController", "protectedByStar"), Value(true));
    const int hearts = Hearts();
    Meet("thorns");
    Fly(1);
    EXPECT_EQ(Hearts(), hearts) << "smashed, not hit";
    EXPECT_GT(player.Count("Crumb"), 0);
    Fly(6);
    EXPECT_EQ(player.Field("@FlyingUnicornController", "protectedByStar"), Value(false));
    EXPECT_NEAR(Game("baseScrollingSpeedMultiplier").AsFloat(), speed, 1e-4f);
}
