#include "journeys/minigames/basketball_journey.h"

#include "engine/core/frame.h"
#include "engine/physics/3d/physics.h"
#include "engine/render/camera.h"
#include "world/save/keys.h"

namespace {

/// How far from the barrel's axle the finger may go, across and up, to aim.
constexpr float FINGER_REACH = 10;
constexpr float FINGER_HEIGHT = 1.5f;
/// Half the gap between the rim's lips, less a creature: how far from the middle a shot still goes in.
constexpr float MOUTH_SLACK = 0.25f;
/// From letting go to the creature's first step of flight.
constexpr double FIRING_DELAY = 2 * Player::FRAME;

struct Flight {
    /// Where it falls through the basket's height on the way down, and after how long.
    float x = 0;
    double seconds = 0;
};

/// The flight as the physics steps it.
std::optional<Flight> Fly(Vec2 from, Vec2 velocity, float height) {
    const Vec2 gravity = Vec2(physics::Gravity());
    for (int step = 1; step < 400; ++step) {
        const Vec2 before = from;
        velocity += gravity * frame::PHYSICS_STEP;
        from += velocity * frame::PHYSICS_STEP;
        if (before.y >= height && from.y < height && velocity.y < 0) {
            return Flight{Lerp(before.x, from.x, (before.y - height) / (before.y - from.y)),
                          step * frame::PHYSICS_STEP};
        }
    }
    return std::nullopt;
}

}  // namespace

SavedGame BasketballJourney::Player() {
    SavedGame saved;
    saved.Adult(UnicornTypes::SmallMint, 0).Set(keys::GAMES_UNLOCKED, 1).Gifts({});
    return saved;
}

void BasketballJourney::Open(const SavedGame& saved) {
    saved.WriteFor(player);
    EnterRoom(player);
    OpenFromRoom();
}

void BasketballJourney::OpenFromRoom() {
    player.Tap("!World.GamesOpen");
    // The list grows in before its buttons take a touch.
    player.Wait(1);
    player.Tap("!World.PlayBasketball");
    player.UntilScene("Basketball");
    UntilLoaded();
}

void BasketballJourney::UntilLoaded() {
    UntilField(player, player.Until("@BasketballCannon"), "state", "Equipped");
}

BasketballGameController& BasketballJourney::Game() {
    return player.Until("@BasketballGameController").node->Require<BasketballGameController>();
}

BasketballCannon& BasketballJourney::Cannon() {
    return player.Until("@BasketballCannon").node->Require<BasketballCannon>();
}

BasketballBall& BasketballJourney::Ball(int index) {
    return player.Until("/Balls/Ball" + std::to_string(index)).node->Require<BasketballBall>();
}

Vec3 BasketballJourney::FingerFor(float angle) {
    // Along a line a little above the axle, where the dotted line comes down farther out the more the barrel leans.
    const Vec3 pivot = player.Until("/Cannon/Pivot").World();
    const float side = angle < 0 ? 1 : -1;
    float near = 0.01f;
    float far = FINGER_REACH;
    for (int halving = 0; halving < 40; ++halving) {
        const float middle = (near + far) / 2;
        const float at = Cannon().AngleToward(pivot + Vec3(side * middle, FINGER_HEIGHT, 0));
        (std::abs(at) < std::abs(angle) ? near : far) = middle;
    }
    return pivot + Vec3(side * near, FINGER_HEIGHT, 0);
}

void BasketballJourney::Aim(float angle) {
    const Vec2 at = Camera::Main()->WorldToScreen(FingerFor(angle));
    if (!player.IsPressing()) player.Press(at);
    player.Move(at, 0.1);
    player.Until(
        "the barrel to turn", [&] { return std::abs(Cannon().Angle() - angle) < 0.1f; }, 5);
}

namespace {

/// The middle of the widest range of angles whose shots fall through `mouth`.
std::optional<float> BestAngle(Vec3 pivot, float muzzleDistance, float speed, Vec3 mouth, double* seconds = nullptr) {
    std::optional<float> best;
    float bestWidth = -1;
    // Where the run of angles that go in began, while in one.
    float start = 0;
    bool inRun = false;
    const auto hits = [&](float angle, Flight* flight) {
        const auto found =
            Fly(Vec2(pivot) + Rotated(Vec2(0, muzzleDistance), angle), Rotated(Vec2(0, speed), angle), mouth.y);
        if (flight && found) *flight = *found;
        return found && std::abs(found->x - mouth.x) < MOUTH_SLACK;
    };
    for (float angle = -60; angle <= 0.05f; angle += 0.05f) {
        const bool in = hits(angle, nullptr);
        if (in && !inRun) {
            start = angle;
            inRun = true;
        }
        if (inRun && (!in || angle > 0)) {
            const float width = angle - start;
            if (width > bestWidth) {
                bestWidth = width;
                best = start + width / 2;
            }
            inRun = false;
        }
    }
    if (best && seconds) {
        Flight flight;
        hits(*best, &flight);
        *seconds = flight.seconds;
    }
    return best;
}

}  // namespace

std::optional<float> BasketballJourney::AngleToBasket() {
    const Vec3 pivot = player.Until("/Cannon/Pivot").World();
    const float muzzle = glm::length(Vec2(player.Until("/Cannon/Pivot/Snap").World() - pivot));
    return BestAngle(pivot, muzzle, glm::length(Cannon().MuzzleVelocity()), player.Until("basketLarge").World());
}

bool BasketballJourney::ShootAtBasket() {
    // Watch the basket for a while, to see whether and how it moves.
    struct Sample {
        double time;
        Vec3 at;
    };
    std::vector<Sample> samples;
    for (int frame = 0; frame < 150; ++frame) {
        samples.push_back({frame::Time(), player.Until("basketLarge").World()});
        player.RunFrames();
    }
    const auto [low, high] = std::ranges::minmax(samples, {}, [](const Sample& s) { return s.at.x + s.at.y; });
    const bool moving = glm::distance(low.at, high.at) > 0.05f;

    const Vec3 pivot = player.Until("/Cannon/Pivot").World();
    const float muzzle = glm::length(Vec2(player.Until("/Cannon/Pivot/Snap").World() - pivot));
    const float speed = glm::length(Cannon().MuzzleVelocity());
    double flightSeconds = 0;
    // A moving basket is met at the top or the right of its way, where it turns back.
    const auto angle = BestAngle(pivot, muzzle, speed, moving ? high.at : samples.back().at, &flightSeconds);
    if (!angle) return false;
    Aim(*angle);
    if (moving) {
        // The basket goes to and fro at an even pace.
        const float range = glm::distance(low.at, high.at);
        const float pace = glm::distance(samples[1].at, samples[0].at) / static_cast<float>(Player::FRAME);
        const double period = 2 * range / std::max(pace, 0.01f);
        double arrival = high.time;
        while (arrival - flightSeconds - FIRING_DELAY < frame::Time() + Player::FRAME) arrival += period;
        player.Until(
            "the moment to fire", [&] { return frame::Time() >= arrival - flightSeconds - FIRING_DELAY; }, 10);
    }
    player.Release();
    return true;
}

bool BasketballJourney::DragOntoBasket(Vec2 offset) {
    const int before = Level();
    UntilLoaded();
    const Vec3 pivot = player.Until("/Cannon/Pivot").World();
    const Vec3 basket = player.Until("basketLarge").World();
    player.Press(Camera::Main()->WorldToScreen(pivot + Vec3(1.5f, 1, 0)));
    player.Move(Camera::Main()->WorldToScreen(basket + Vec3(offset, 0)), 0.5);
    player.Wait(0.25);
    player.Release();
    return UntilOutcome(before);
}

void BasketballJourney::ShootWide() {
    // Straight up, to fall back beside the cannon, far from any basket.
    Aim(-1);
    player.Release();
}

bool BasketballJourney::UntilOutcome(int levelBefore) {
    player.Until(
        "the shot", [&] { return !Cannon().IsEquipped(); }, 2);
    bool scored = false;
    player.Until(
        "the shot to end",
        [&] {
            scored = Level() != levelBefore;
            return scored || Cannon().IsEquipped() || Queued() == 0;
        },
        20);
    return scored;
}

bool BasketballJourney::ScoreLevel(int tries) {
    for (int shot = 0; shot < tries; ++shot) {
        const int before = Level();
        UntilLoaded();
        if (!ShootAtBasket()) return false;
        if (UntilOutcome(before)) return true;
    }
    return false;
}

void BasketballJourney::MissAll() {
    while (Queued() > 0) {
        UntilLoaded();
        ShootWide();
        UntilOutcome(Level());
    }
}
