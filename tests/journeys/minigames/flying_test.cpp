#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/frame.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "playtest/steps.h"

namespace {

constexpr const char* POWER_UPS[] = {"LifePowerUp", "DiamondPowerUp", "CrownPowerUp", "LaserPowerUp", "StarPowerUp"};
/// Those that last a while, and are to be seen to end too.
const std::set<std::string> TIMED = {"CrownPowerUp", "LaserPowerUp", "StarPowerUp"};

/// The middle of the creature's collider stands this far above its hooves.
constexpr float BODY = 0.85f;
/// Nearer than this, in height, an obstacle touches the creature.
constexpr float CLEARANCE = 1.6f;
/// How high and low the creature can go between the walls of a 1280x720 screen.
constexpr float HIGHEST = 2.9f;
constexpr float LOWEST = -2.9f;
/// The laser's ray leaves this far below the middle of the creature.
constexpr float RAY_BELOW = 0.68f;
/// A little longer than the pieces of a smashed obstacle fly, and than a power-up lasts.
constexpr int SECONDS_TO_CLEAR = 2;
constexpr int SECONDS_TO_END = 7;

/// Something that scrolls past, as the player last saw it.
struct Seen {
    Ref<Node> node;
    std::string name;
    Vec3 at{0};
};

/// The flying prototype, opened by name and flown only by holding and letting go, as a player who watches the screen
/// would: it steers clear of obstacles or into them, and goes for the power-ups that it is after.
class FlyingJourney : public Journey {
protected:
    enum class Aim { Clear, Ram, Collect };

    void Open() {
        player.setup.scene = "FlyingPrototype";
        player.Until("@FlyingGameManager");
        player.Wait(0.2);
    }

    Value Game(std::string_view field) { return player.Field("@FlyingGameManager", field); }
    bool Ended() { return Game("gameEnded").AsBool(); }
    Node& Flyer() { return *player.Until("/Flyer").node; }
    float Middle() { return Flyer().Position().y + BODY; }

    int Hearts() {
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += player.Count("/Canvas/Hearts/Heart" + std::to_string(i));
        return shown;
    }

    bool ObstaclesIgnored() { return physics2d::AreLayersIgnored(layers::Named("Player"), layers::Named("Obstacle")); }
    std::string EndTitle() { return player.Until("/Canvas/End/Card/Ribbon/Title").node->Require<Text>().text; }

    std::vector<Seen> Look(std::string_view tag) {
        std::vector<Seen> seen;
        for (Node* node : scenes::ActiveNodes()) {
            if (node->HasTag(tag)) seen.push_back({node, node->name, node->Position()});
        }
        return seen;
    }

    /// The nearest one that is still ahead of the creature.
    std::optional<Seen> Ahead(std::string_view tag, const std::function<bool(const Seen&)>& wanted = {}) {
        const float x = Flyer().Position().x;
        std::optional<Seen> nearest;
        for (const Seen& thing : Look(tag)) {
            if (thing.at.x < x - 0.3f || (wanted && !wanted(thing))) continue;
            if (!nearest || thing.at.x < nearest->at.x) nearest = thing;
        }
        return nearest;
    }

    /// The height nearest to `wanted` that keeps clear of the obstacles about to pass, never crossing one that is
    /// already level with the creature.
    float ClearOf(float wanted) {
        const float x = Flyer().Position().x;
        const float middle = Middle();
        float best = middle;
        float bestDistance = 1e9f;
        for (float height = LOWEST; height <= HIGHEST; height += 0.1f) {
            bool clear = true;
            for (const Seen& obstacle : Look("Obstacle")) {
                const float ahead = obstacle.at.x - x;
                if (ahead < -1.2f || ahead > 4.5f) continue;
                if (std::abs(obstacle.at.y - height) < CLEARANCE) clear = false;
                // Too close to go round the other side of it.
                if (ahead < 1.8f && (middle > obstacle.at.y) != (height > obstacle.at.y)) clear = false;
            }
            if (clear && std::abs(height - wanted) < bestDistance) {
                best = height;
                bestDistance = std::abs(height - wanted);
            }
        }
        return best;
    }

    /// Holds or lets go for one frame, so that the creature comes to rest near `height`.
    void SteerTowards(float height) {
        const float middle = Middle();
        const float speed = (middle - lastMiddle) * 60;
        lastMiddle = middle;
        // Where it would come to a stop: it slows more quickly while the finger is down.
        const float stops = speed > 0 ? middle + speed * speed / 22 : middle - speed * speed / 48;
        const bool hold = stops < std::clamp(height, LOWEST, HIGHEST);
        if (hold && !player.IsPressing()) player.Press("640,360");
        if (!hold && player.IsPressing()) player.Release();
        player.RunFrames();
    }

    /// One frame of going for `aim`: the nearest obstacle to hit it, a power-up to take it, or nothing but open sky.
    void Fly(Aim aim, const std::function<bool(const Seen&)>& wantedPowerUp = {}) {
        float height = 0;
        if (aim == Aim::Ram) {
            if (const auto obstacle = Ahead("Obstacle")) height = obstacle->at.y;
            return SteerTowards(height);
        }
        if (aim == Aim::Collect) {
            if (const auto powerUp = Ahead("PowerUp", wantedPowerUp)) height = powerUp->at.y;
        }
        SteerTowards(ClearOf(height));
    }

    void FlyFor(double seconds, Aim aim) {
        for (int frame = 0; frame < seconds * 60 && !Ended(); ++frame) Fly(aim);
    }

    /// What was on screen and in the game one frame ago.
    struct Before {
        std::vector<Seen> powerUps;
        std::vector<Seen> obstacles;
        std::vector<Seen> coins;
        int hearts = 0;
        float baseSpeed = 0;
        int coinsCounted = 0;
        bool starred = false;
        bool shooting = false;
        bool pulling = false;
    };

    void Remember() {
        before = {Look("PowerUp"),
                  Look("Obstacle"),
                  Look("Coin"),
                  Hearts(),
                  Game("baseScrollingSpeedMultiplier").AsFloat(),
                  Game("coinAmount").AsInt(),
                  player.Field("@FlyingUnicornController", "protectedByStar").AsBool(),
                  player.Count("/Flyer/Ray") > 0,
                  player.Count("/Flyer/Attractor") > 0};
    }

    /// Into the obstacles while a star lasts or a heart is to be lost, level with them while the laser lasts, and
    /// otherwise after the kinds of power-up not yet seen to work.
    void FlyForPowerUps() {
        if (before.starred && !working.contains("StarPowerUp")) return Fly(Aim::Ram);
        if (before.shooting && !working.contains("LaserPowerUp")) {
            // The ray should break it before it comes near.
            const float x = Flyer().Position().x;
            const auto obstacle = Ahead("Obstacle", [&](const Seen& seen) { return seen.at.x > x + 3; });
            return SteerTowards(ClearOf(obstacle ? obstacle->at.y + RAY_BELOW : 0));
        }
        // A heart can only be seen to come back once one is lost.
        if (before.hearts == 3 && !working.contains("LifePowerUp")) return Fly(Aim::Ram);
        Fly(Aim::Collect, [&](const Seen& powerUp) {
            if (powerUp.name == "LifePowerUp" && before.hearts == 3) return false;
            return !working.contains(powerUp.name) || (TIMED.contains(powerUp.name) && !ended.contains(powerUp.name));
        });
    }

    bool Near(const Seen& thing) {
        const Vec3 middle = Flyer().Position() + Vec3(0, BODY, 0);
        return std::abs(thing.at.x - middle.x) < 1.3f && std::abs(thing.at.y - middle.y) < 1.4f;
    }

    void NoticeWhatHappened() {
        for (const Seen& powerUp : before.powerUps) {
            if (!powerUp.node && Near(powerUp)) Taken(powerUp.name);
        }
        for (const Seen& obstacle : before.obstacles) {
            if (!obstacle.node) Gone(obstacle);
        }
        // Coins only move sideways, unless something pulls them.
        for (const Seen& coin : before.coins) {
            if (before.pulling && coin.node && std::abs(coin.node->Position().y - coin.at.y) > 1e-3f) {
                working.insert("CrownPowerUp");
            }
        }
        if (crumbsSeenAt >= 0 && frame > crumbsSeenAt + SECONDS_TO_CLEAR * 60) {
            EXPECT_EQ(player.Count("Crumb"), 0) << "the pieces clear away once they have flown";
            working.insert("StarPowerUp");
            crumbsSeenAt = -1;
        }
        for (const auto& [kind, at] : lastTaken) {
            if (frame == at + SECONDS_TO_END * 60) Over(kind);
        }
    }

    void Taken(const std::string& kind) {
        ++collected[kind];
        lastTaken[kind] = frame;
        if (kind == "LifePowerUp" && before.hearts < 3) {
            EXPECT_EQ(Hearts(), before.hearts + 1) << "a heart comes back";
            working.insert(kind);
        }
        if (kind == "DiamondPowerUp") {
            EXPECT_NEAR(Game("baseScrollingSpeedMultiplier").AsFloat(), before.baseSpeed * 0.6f, 1e-4f) << "slower";
            working.insert(kind);
        }
        if (kind == "CrownPowerUp") {
            EXPECT_EQ(player.Count("/Flyer/Attractor"), 1);
        }
        if (kind == "LaserPowerUp") {
            EXPECT_EQ(player.Count("/Flyer/Ray"), 1);
        }
        if (kind == "StarPowerUp") {
            EXPECT_EQ(player.Field("@FlyingUnicornController", "protectedByStar"), Value(true));
            player.RunFrames();
            EXPECT_EQ(player.Count("/Flyer/StarGlow"), 1) << "the star is seen to be at work";
        }
    }

    void Gone(const Seen& obstacle) {
        const float ahead = obstacle.at.x - Flyer().Position().x;
        if (before.shooting && ahead > 1.5f && ahead < 10.5f) {
            EXPECT_EQ(Game("coinAmount").AsInt(), before.coinsCounted + 1) << "a shot obstacle counts as a coin";
            working.insert("LaserPowerUp");
        }
        if (before.starred && Near(obstacle)) {
            EXPECT_EQ(Hearts(), before.hearts) << "smashed, not hit";
            EXPECT_GT(player.Count("Crumb"), 0);
            crumbsSeenAt = frame;
        }
    }

    /// A timed power-up whose time is up, unless another of its kind came since.
    void Over(const std::string& kind) {
        if (kind == "CrownPowerUp") {
            EXPECT_EQ(player.Count("/Flyer/Attractor"), 0);
        }
        if (kind == "LaserPowerUp") {
            EXPECT_EQ(player.Count("/Flyer/Ray"), 0);
        }
        if (kind == "StarPowerUp") {
            EXPECT_EQ(player.Field("@FlyingUnicornController", "protectedByStar"), Value(false));
            EXPECT_EQ(player.Count("/Flyer/StarGlow"), 0);
        }
        ended.insert(kind);
    }

    bool AllSeen() const {
        return working.size() == std::size(POWER_UPS) &&
               std::ranges::all_of(TIMED, [&](const std::string& kind) { return ended.contains(kind); });
    }

    float lastMiddle = 0;
    int frame = 0;
    Before before;
    std::set<std::string> working;
    std::map<std::string, int> collected;
    std::map<std::string, int> lastTaken;
    std::set<std::string> ended;
    int crumbsSeenAt = -1;
};

}  // namespace

TEST_F(FlyingJourney, LastingTheWholeFlightWinsEvenWhileProtected) {
    player.setup.seed = 7;
    Open();
    const float maxTime = Game("maxGameTime").AsFloat();
    while (!Ended() && Game("gameTimer").AsFloat() < maxTime - 3) Fly(Aim::Clear);
    ASSERT_FALSE(Ended()) << "the flight was lost on the way";
    // Into one last obstacle, so that the time runs out while protected.
    while (!Ended() && !ObstaclesIgnored()) Fly(Aim::Ram);
    FlyFor(5, Aim::Clear);
    player.RunFrames(2);
    ASSERT_EQ(Game("won"), Value(true));
    EXPECT_TRUE(ObstaclesIgnored()) << "won while protected";
    EXPECT_EQ(frame::TimeScale(), 0) << "the game stands still under its end panel";
    EXPECT_EQ(EndTitle(), "YOU WIN!");
    if (player.IsPressing()) player.Release();
    player.Wait(0.5);
    player.Tap("!FlyingGameManager.TryAgainPress");
    player.UntilScene("FlyingPrototype");
    player.Wait(0.5);
    EXPECT_FALSE(ObstaclesIgnored()) << "no protection carries over into the next flight";
    EXPECT_EQ(frame::TimeScale(), 1);
}

TEST_F(FlyingJourney, ThreeObstaclesEndTheFlightWithAFewSecondsOfProtectionBetween) {
    player.setup.seed = 7;
    Open();
    while (!Ended() && Hearts() == 3) Fly(Aim::Ram);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_TRUE(ObstaclesIgnored());
    EXPECT_EQ(Game("lives"), Value(2));
    // Straight through the next one while the protection lasts.
    for (int frame = 0; frame < 90; ++frame) Fly(Aim::Ram);
    EXPECT_EQ(Hearts(), 2) << "protected";
    player.Until(
        "the protection to end", [&] { return !ObstaclesIgnored(); }, 3);
    while (!Ended()) Fly(Aim::Ram);
    // A coin that reaches the creature before the game stands still still counts, on the end panel too.
    const int counted = Game("coinAmount").AsInt();
    Instantiate(assets::Load<Template>("minigames/prototypes/flying/coin"), Flyer().Position() + Vec3(0, BODY, 0));
    player.RunFrames(2);
    EXPECT_EQ(Game("coinAmount"), Value(counted + 1));
    EXPECT_EQ(player.Until("/Canvas/End/Card/Coins/Number").node->Require<Text>().text, std::to_string(counted + 1));
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(Game("won"), Value(false));
    EXPECT_EQ(EndTitle(), "YOU LOOSE");
    EXPECT_EQ(frame::TimeScale(), 0);
    if (player.IsPressing()) player.Release();
    player.Wait(0.5);
    player.Tap("!FlyingGameManager.GoBackPress");
    player.UntilScene("PrototypeMenu");
    player.Wait(0.5);
    player.Tap("!MenuSceneManager.LoadScene:FlyingPrototype");
    player.UntilScene("FlyingPrototype");
    player.Wait(0.2);
    EXPECT_EQ(Game("lives"), Value(3)) << "a new flight from the menu";
}

/// Flight after flight, as the game itself sends them in, the creature takes each kind of power-up and the player
/// sees it work: a heart comes back, the sky slows down, coins are pulled in, obstacles are shot ahead, and an
/// obstacle flown into with a star breaks into pieces that then clear away. Each timed one is over after its time.
TEST_F(FlyingJourney, EachPowerUpThatTheGameSendsWorks) {
    player.setup.seed = 7;
    Open();
    for (int flight = 0; flight < 12 && !AllSeen(); ++flight) {
        lastMiddle = Middle();
        lastTaken.clear();
        Remember();
        for (frame = 0; !Ended(); ++frame) {
            FlyForPowerUps();
            if (Ended()) break;
            NoticeWhatHappened();
            Remember();
        }
        if (AllSeen()) break;
        if (player.IsPressing()) player.Release();
        player.Wait(0.5);
        player.Tap("!FlyingGameManager.TryAgainPress");
        player.UntilScene("FlyingPrototype");
        player.Until("@FlyingGameManager");
        player.Wait(0.2);
    }
    for (const char* kind : POWER_UPS) {
        EXPECT_TRUE(working.contains(kind)) << kind << " was taken " << collected[kind] << " times";
    }
    for (const std::string& kind : TIMED) EXPECT_TRUE(ended.contains(kind)) << kind << " was never seen to end";
}
