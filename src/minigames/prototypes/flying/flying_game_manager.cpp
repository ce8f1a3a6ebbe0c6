/*
 * Runs a side-scrolling flight in which clouds, obstacles, coins and power-ups enter from the
 * right while the creature stays near the left. OnStart measures the screen before anything is
 * spawned, and OnFrame then spawns by scrolled distance and raises the game time until the flight
 * is won. Collisions and pickups come in through HitObstacle, CoinCollected and PowerUpCollected,
 * which change the lives and coins and refresh the display. Both endings pass through EndGame,
 * which freezes the time scale. That scale and the ignored collision layers are global, so they
 * are reset when a game starts, is left or is destroyed.
 */
#include "minigames/prototypes/flying/flying_game_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/core/rng.h"
#include "engine/physics/2d/box_collider_2d.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "minigames/prototypes/flying/flying_game_input_manager.h"
#include "minigames/prototypes/flying/flying_unicorn_controller.h"
#include "minigames/prototypes/flying/obstacle_initialization.h"
#include "minigames/prototypes/flying/power_ups/base_power_up.h"
#include "minigames/prototypes/flying/scroll_across_script.h"
#include "minigames/prototypes/flying/temporary_effect.h"
#include "minigames/prototypes/jumping_unicorn.h"
#include "world/audio/sound_controller.h"

namespace {

constexpr int MAX_LIVES = 3;
constexpr int SMALL_KINDS = 11;
constexpr float FLYER_SPEED = 2;
constexpr float PROTECTION_SECONDS = 3;
constexpr float UI_SECONDS = 0.2f;
/// Spawn steps, in `spawningTimeStep`s of scrolled distance.
constexpr float OBSTACLE_STEP = 4.1f;
constexpr float COIN_STEP = 5.1f;
constexpr float POWER_UP_STEP = 7.8f;
constexpr float POWER_UP_MULTIPLIER = 0.7f;
/// The nearer layer of clouds.
constexpr float NEAR_CLOUDS = 1.2f;
/// On a narrow screen the creature moves in to keep this far from the left edge.
constexpr float FLYER_LEAST_INSET = 2;

const char* PLAYER_LAYER = "Player";
const char* OBSTACLE_LAYER = "Obstacle";

void IgnoreObstacles(bool ignore) {
    // This switches collisions for the two layers as a whole, not for one creature, which is why
    // the setting must be undone explicitly.
    physics2d::IgnoreLayers(layers::Named(PLAYER_LAYER), layers::Named(OBSTACLE_LAYER), ignore);
}

bool ObstaclesIgnored() {
    return physics2d::AreLayersIgnored(layers::Named(PLAYER_LAYER), layers::Named(OBSTACLE_LAYER));
}

}  // namespace

void PowerUp::Describe(Type<PowerUp>& type) {
    type.Field("powerUp", &PowerUp::powerUp).Field("weight", &PowerUp::weight);
}

void FlyingGameManager::Describe(Type<FlyingGameManager>& type) {
    using Self = FlyingGameManager;
    type.Field("flyer", &Self::flyer)
        .Field("flyerFigure", &Self::flyerFigure)
        .Field("cloud", &Self::cloud)
        .Field("coin", &Self::coin)
        .Field("obstacles", &Self::obstacles)
        .Field("powerUps", &Self::powerUps)
        .Field("temporaryPowerUp", &Self::temporaryPowerUp)
        .Field("coinEffect", &Self::coinEffect)
        .Field("powerUpEffect", &Self::powerUpEffect)
        .Field("cloudSprites", &Self::cloudSprites)
        .Field("spawnChance", &Self::spawnChance)
        .Field("spawningTimeStep", &Self::spawningTimeStep)
        .Field("spawnOffset", &Self::spawnOffset)
        .Field("speedCurve", &Self::speedCurve)
        .Field("maxGameTime", &Self::maxGameTime)
        .Field("baseScrollingSpeedMultiplier", &Self::baseScrollingSpeedMultiplier)
        .Field("scrollingSpeed", &Self::scrollingSpeed)
        .Field("lives", &Self::lives)
        .Field("hearts", &Self::hearts)
        .Field("bounds", &Self::bounds)
        .Field("coinText", &Self::coinText)
        .Field("coinTextEnd", &Self::coinTextEnd)
        .Field("uiPanel", &Self::uiPanel)
        .Field("endTitle", &Self::endTitle)
        .Field("shakeMagnitude", &Self::shakeMagnitude)
        .Field("dampingSpeed", &Self::dampingSpeed)
        .Watch("gameTimer", &Self::gameTimer)
        .Watch("coinAmount", &Self::coinAmount)
        .Watch("gameEnded", &Self::gameEnded)
        .Watch("won", &Self::won)
        .Watch("shakeDuration", &Self::shakeDuration)
        .Watch("protected", [](const Self&) { return ObstaclesIgnored(); })
        .Action("GoBackPress", &Self::GoBackPress)
        .Action("TryAgainPress", &Self::TryAgainPress)
        .Check([](const Self& self) {
            // Lives serve as an index into the hearts, so the two counts must agree.
            if (self.hearts.size() != MAX_LIVES) throw DataError("the game needs a heart for each of three lives");
            if (self.bounds.size() != 2) throw DataError("the game needs a wall at the top and one at the bottom");
            if (self.obstacles.empty() || self.powerUps.empty()) throw DataError("nothing to fly past");
        });
}

void FlyingGameManager::OnCreate() {
    if (instance && instance.Get() != this) {
        logs::Warning("A second FlyingGameManager on {} is removed", Owner().FullPath());
        return Destroy();
    }
    instance = this;
    uiPanel->SetLocalScale(0);
    // The shake offsets the camera from this resting place and returns it there.
    initialPosition = Camera::Main()->Owner().LocalPosition();
}

void FlyingGameManager::OnStart() {
    // A protection that a frozen, finished game left on must not carry over into this one.
    IgnoreObstacles(false);
    // The starting lives come from data and later index the hearts, so they must lie between 0 and
    // 3.
    lives = std::clamp(lives, 0, MAX_LIVES);
    InitializeCreature();
    // The bounds come before the clouds, which need the corners and the screen width measured
    // here.
    PlaceBounds();
    PrefillClouds();
    ShowCoins();
}

void FlyingGameManager::OnDestroy() {
    // A duplicate removed in OnCreate must not lift the protection or unfreeze the time of the
    // game that is running.
    if (instance.Get() != this) return;
    IgnoreObstacles(false);
    frame::SetTimeScale(1);
}

void FlyingGameManager::InitializeCreature() {
    FlyingGameInputManager& touches = *FlyingGameInputManager::instance;
    touches.OnTouchStart.Add(*flyer, [flyer = flyer] { flyer->OnTouchStart(); });
    touches.OnTouchEnd.Add(*flyer, [flyer = flyer] { flyer->OnTouchEnd(); });
    JumpingUnicorn& figure = *flyerFigure;
    figure.Init(rng::Int(0, SMALL_KINDS), FLYER_SPEED);
    // Track 0 is cleared first, so the flying animation starts without anything left on it from
    // Init.
    figure.Controller().ResetTrack(figure.Controller().GetTrackByIndex(0));
    const auto entry = figure.Controller().PlayAnimation(figure.GetAnimation(Animations::InTheAir), true);
    entry->timeScale = FLYER_SPEED;
    // A low hum of wings for the whole flight.
    if (const auto hum = SoundController::instance->PlayLoopSound(Sounds::EraseLoop, false, 0, 0.15f))
        hum->pitch = 0.2f;
}

Vec3 FlyingGameManager::ScreenPoint(float x, float y) const {
    Vec3 point = Camera::Main()->ScreenToWorld({x, y});
    // The camera's own depth is dropped, so that everything placed from screen points lies on the
    // plane z = 0.
    point.z = 0;
    return point;
}

void FlyingGameManager::PlaceBounds() {
    const auto width = static_cast<float>(Camera::Main()->PixelSize().x);
    const auto height = static_cast<float>(Camera::Main()->PixelSize().y);
    // Pixel rows count downwards, so the full height is the bottom edge and 0 is the top. Both
    // corners lie on the right, where things enter.
    bottomStartPos = ScreenPoint(width, height);
    topStartPos = ScreenPoint(width, 0);
    screenHeight = std::abs(bottomStartPos.y - topStartPos.y);
    rightSide = ScreenPoint(width, height * 0.5f);
    screenWidth = std::abs(ScreenPoint(0, 0).x - rightSide.x);
    Node& flying = flyer->Owner();
    const float leastX = ScreenPoint(0, 0).x + FLYER_LEAST_INSET;
    // With the left edge at -9, a creature at -8 moves to -7, while one at -5 stays where it is.
    if (flying.Position().x < leastX) flying.SetPosition({leastX, flying.Position().y, flying.Position().z});
    const float edges[] = {height, 0};
    for (int i = 0; i < 2; ++i) {
        // The first wall goes to the bottom edge and the second to the top, each as wide as the
        // screen.
        bounds[i]->Owner().SetPosition(ScreenPoint(width * 0.5f, edges[i]));
        bounds[i]->size = {screenWidth, 0.5f};
    }
}

void FlyingGameManager::PrefillClouds() {
    // Fills the sky at the start, which would otherwise be empty until clouds drift in from the
    // right. With a width of 20, a speed of 4 and a time step of 1, k runs from 0 to 4 and the
    // offsets are 0, -5, -10, -15 and -20. The speed and the time step must not be zero.
    for (int k = 0; k < screenWidth / scrollingSpeed; ++k) {
        SpawnClouds({-k * screenWidth / (scrollingSpeed * spawningTimeStep * spawningTimeStep), 0, 0});
    }
}

void FlyingGameManager::SpawnClouds(Vec3 offset) {
    // Each call makes four clouds, a far and a near one at both the top and the bottom edge. The
    // near ones scroll faster and sit at a lower z.
    SpawnCloud(topStartPos + offset, 1, 1);
    SpawnCloud(bottomStartPos + offset, 1, 1);
    SpawnCloud(topStartPos + offset, NEAR_CLOUDS, -1);
    SpawnCloud(bottomStartPos + offset, NEAR_CLOUDS, -1);
}

float FlyingGameManager::GetTimeToCrossTheScreen(float multiplier) const {
    // The distance includes a margin beyond the screen, so things do not vanish while still in
    // view. With a width of 20, an offset of 1 and a speed of 5, a multiplier of 1 gives 25 / 2.5
    // = 10 seconds, and 1.2 gives about 8.3. The speed is the one at the moment of spawning.
    return (screenWidth + 3 * spawnOffset.x + 2) / (scrollingSpeed * multiplier * 0.5f);
}

void FlyingGameManager::SpawnCloud(Vec3 start, float multiplier, float z) {
    Node& node = Instantiate(cloud, start + spawnOffset + Vec3(0, 0, z), &Owner());
    node.Require<ScrollAcrossScript>().Init(multiplier, GetTimeToCrossTheScreen(multiplier),
                                            cloudSprites.empty() ? nullptr : rng::Pick(cloudSprites));
}

Node& FlyingGameManager::Spawn(const std::shared_ptr<Template>& source, float multiplier, float lifetime) {
    Node& node = Instantiate(source, RandomSpawnPoint(), &Owner());
    node.Require<ScrollAcrossScript>().Init(multiplier, lifetime);
    return node;
}

Vec3 FlyingGameManager::RandomSpawnPoint() const {
    // Leaves half a unit free at the top and bottom: a screen 11 units high gives heights from -5
    // to 5 around the middle.
    const float reach = (screenHeight - 1) / 2;
    return rightSide + spawnOffset + Vec3(0, rng::Real(-reach, reach), 0);
}

void FlyingGameManager::OnFrame() {
    cloudTimer += frame::Delta() * scrollingSpeed;
    // Clouds keep coming after the game has ended, while the other spawns stop.
    if (cloudTimer > spawningTimeStep) {
        SpawnClouds(Vec3(0));
        cloudTimer = 0;
    }
    if (!gameEnded) StepSpawns();
    StepShake();
}

void FlyingGameManager::StepSpawns() {
    // The timers count scrolled distance, not seconds, so a faster flight spawns things more
    // often. With a time step of 2, an obstacle is due every 8.2 units, about every two seconds at
    // a speed of 4.
    const float scrolled = frame::Delta() * scrollingSpeed;
    obstacleTimer += scrolled;
    if (obstacleTimer > OBSTACLE_STEP * spawningTimeStep) {
        obstacleTimer = 0;
        Spawn(rng::Pick(obstacles), 1, GetTimeToCrossTheScreen(1)).Require<ObstacleInitialization>().Init();
    }
    coinTimer += scrolled;
    if (coinTimer > COIN_STEP * spawningTimeStep) {
        coinTimer = 0;
        // Coins live twice as long as the screen takes to cross.
        Spawn(coin, 1, GetTimeToCrossTheScreen(2));
    }
    powerUpTimer += scrolled;
    if (powerUpTimer > POWER_UP_STEP * spawningTimeStep) {
        // The timer restarts whether or not the draw succeeds, so a failed draw means waiting out
        // another full step.
        powerUpTimer = 0;
        // The chance is a percentage: 30 lets a power-up through in about three of ten draws.
        if (spawnChance >= rng::Real(0, 100)) SpawnPowerUp();
    }
    gameTimer += frame::Delta();
    if (gameTimer < maxGameTime) {
        // The curve is read over the share of the game that has passed. The floor of 1 keeps the
        // speed from falling to zero, which would break the division in GetTimeToCrossTheScreen: a
        // curve value of 0.05 gives 0.5 and is raised to 1, while 0.3 gives 3, each then times the
        // base multiplier.
        scrollingSpeed =
            std::max(speedCurve.Evaluate(gameTimer / maxGameTime) * 10, 1.0f) * baseScrollingSpeedMultiplier;
    } else {
        // EndGame sets gameEnded, which keeps OnFrame from coming here again, so the win is
        // counted once.
        GameWon();
    }
}

void FlyingGameManager::SpawnPowerUp() {
    int total = 0;
    for (const PowerUp& entry : powerUps) total += entry.weight;
    // Picks an entry by weight, so the weights need not add up to any fixed total. With weights 2,
    // 3 and 5, a draw of 4 passes the first entry, whose sum is 2, and stops at the second, whose
    // sum is 5.
    const int drawn = rng::Int(0, total + 1);
    int sum = 0;
    for (const PowerUp& entry : powerUps) {
        sum += entry.weight;
        if (sum >= drawn) {
            Spawn(entry.powerUp, POWER_UP_MULTIPLIER, GetTimeToCrossTheScreen(POWER_UP_MULTIPLIER));
            return;
        }
    }
}

void FlyingGameManager::StepShake() {
    Node& camera = Camera::Main()->Owner();
    if (shakeDuration > 0) {
        // Each offset starts from the resting position and not from the last shaken one, so the
        // camera cannot wander off.
        camera.SetLocalPosition(initialPosition + rng::InsideUnitSphere() * shakeMagnitude);
        // Damping shortens the shake: a duration of 1 with a damping speed of 2 lasts half a
        // second.
        shakeDuration -= frame::Delta() * dampingSpeed;
    } else {
        shakeDuration = 0;
        // The position is written on every calm frame too, so anything else that moves the camera
        // locally is overridden.
        camera.SetLocalPosition(initialPosition);
    }
}

void FlyingGameManager::CoinCollected(Node& coinNode) {
    ++coinAmount;
    ShowCoins();
    Instantiate(coinEffect, coinNode.Position(), &Owner());
    SoundController::instance->PlaySound(Sounds::EarnCoin);
    // The node goes last, because its position is needed for the effect.
    coinNode.Destroy();
}

void FlyingGameManager::PowerUpCollected(Node& powerUp) {
    // A pickup without a power-up component changes nothing in the game, but still shows its
    // effect and disappears.
    if (auto* kind = powerUp.Get<BasePowerUp>()) kind->ApplyPowerUp();
    Instantiate(powerUpEffect, powerUp.Position(), &Owner());
    SoundController::instance->PlaySound(Sounds::MachineApprove);
    powerUp.Destroy();
}

void FlyingGameManager::HitObstacle() {
    // An obstacle still touching once the game is over costs nothing more.
    if (gameEnded) return;
    SoundController::instance->PlaySound(Sounds::MachineNegative);
    RemoveLife();
    // The last life ends the game without a new protection; any other hit makes the creature
    // immune for a few seconds.
    if (lives <= 0) return EndGame();
    Protect();
}

void FlyingGameManager::RemoveLife() {
    if (lives <= 0) return;
    // The hearts go out from the end: with three lives hearts[2] is hidden and two remain. AddLife
    // reverses this by showing hearts[2] when lives is 2.
    hearts[lives - 1]->SetActive(false);
    --lives;
}

void FlyingGameManager::Protect() {
    const Ref<Rig> figure = &flyerFigure->Skeleton();
    // The callbacks hold a Ref to the rig and test it before use, since they run later than this
    // method.
    const auto see = [figure](float alpha) {
        if (figure) figure->color.a = alpha;
    };
    Node& effect = Instantiate(temporaryPowerUp, &Owner());
    effect.Require<TemporaryEffect>().Init(
        PROTECTION_SECONDS,
        [see] {
            IgnoreObstacles(true);
            see(0.5f);
        },
        [see](float) {
            // Another protection that ends earlier switches collisions back on for both. This step
            // notices that and renews the immunity and the half-transparent look for as long as
            // this effect lasts.
            if (!ObstaclesIgnored()) {
                IgnoreObstacles(true);
                see(0.5f);
            }
        },
        [see] {
            IgnoreObstacles(false);
            see(1);
        });
}

void FlyingGameManager::AddLife() {
    if (lives > MAX_LIVES - 1) return;
    hearts[lives]->SetActive(true);
    ++lives;
}

void FlyingGameManager::GameWon() {
    // This must be set before EndGame, which chooses the title by it.
    won = true;
    SoundController::instance->PlaySound(Sounds::BasketBallWin);
    EndGame();
}

void FlyingGameManager::EndGame() {
    gameEnded = true;
    if (endTitle) endTitle->text = won ? "YOU WIN!" : "YOU LOOSE";
    // Time stops as the panel begins to grow, and the panel's tween is unscaled, so it still
    // finishes while the game stands frozen.
    ShowUI(true, [] { frame::SetTimeScale(0); });
}

void FlyingGameManager::ShowUI(bool state, std::function<void()> onStart, std::function<void()> onComplete) {
    ShowCoins();
    auto tween = tween::ScaleTo(*uiPanel, state ? 1.0f : 0.0f, UI_SECONDS).Unscaled();
    // Both callbacks are optional. Closing the panel passes neither, so it does not freeze the
    // time again.
    if (onStart) tween = tween.OnStart(Owner(), std::move(onStart));
    if (onComplete) tween.OnComplete(Owner(), std::move(onComplete));
}

void FlyingGameManager::GoBackPress() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    ShowUI(false);
    // The time scale outlives the scene, so it is restored before the menu loads; otherwise the
    // menu could start frozen.
    frame::SetTimeScale(1);
    scenes::Load("PrototypeMenu");
}

void FlyingGameManager::TryAgainPress() {
    SoundController::instance->PlaySound(Sounds::ButtonClick);
    ShowUI(false);
    frame::SetTimeScale(1);
    scenes::Load("FlyingPrototype");
}

void FlyingGameManager::ShowCoins() {
    // The game stands still only once the end panel starts to grow, and a coin may come in meanwhile.
    coinText->text = fmt::format("{}", coinAmount);
    // The running counter and the end panel share the same text, so the two totals cannot differ.
    coinTextEnd->text = coinText->text;
}
