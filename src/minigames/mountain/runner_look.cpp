/*
 * Turns the runner's state into animation, sound, effects, tilt and a shadow, once a frame, and
 * changes nothing in the runner itself. OnFrame compares the grounded and diving flags with those
 * stored a frame earlier, so a take-off, a landing or the start of a dive is met once. The pose
 * follows the same flags with a delay in the air, and it also decides whether a landing is heard
 * and whether the slam has been played.
 */
#include "minigames/mountain/runner_look.h"

#include "engine/core/frame.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/platform/input.h"
#include "engine/rig/rig.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "minigames/mountain/player_controller.h"
#include "world/audio/sound_controller.h"

namespace {

constexpr int BODY = 0;
constexpr int FACE = 1;
/// A hop shorter than this is a bump in the slope, and lands without a sound.
constexpr float AIR_FOR_LANDING = 0.3f;
/// Above this, the shadow has shrunk to its least.
constexpr float SHADOW_REACH = 6;
constexpr float SHADOW_LEAST = 0.35f;
constexpr float LEAN_RATE = 8;
/// Of the body's width and height, as it leaves the slope and as it lands, springing back meanwhile.
constexpr Vec2 STRETCH{0.88f, 1.14f};
constexpr Vec2 SQUASH{1.16f, 0.8f};
constexpr float SQUASH_SECONDS = 0.22f;

}  // namespace

void RunnerLook::Describe(Type<RunnerLook>& type) {
    using Self = RunnerLook;
    type.Field("runner", &Self::runner)
        .Field("figure", &Self::figure)
        .Field("shadow", &Self::shadow)
        .Field("maskGround", &Self::maskGround)
        .Field("landEffect", &Self::landEffect)
        .Field("slamEffect", &Self::slamEffect)
        .Field("tapHint", &Self::tapHint)
        .Field("maxLean", &Self::maxLean)
        .Field("hintDelay", &Self::hintDelay)
        .Watch("pose", &Self::pose);
}

void RunnerLook::OnFrame() {
    const bool grounded = runner->IsGrounded();
    if (runner->IsOver()) {
        // The Dizzy pose doubles as the mark that the slam has been played, so its sounds and
        // effect come once however long the run stays over.
        if (pose != Pose::Dizzy) Slam();
        overFor += frame::Delta();
        ShowHint(overFor >= hintDelay);
    } else {
        touched = touched || input::PointerHeld();
        ShowHint(!touched);
        // Must come before Show: a landing is recognised by the pose still being Flying, and Show
        // would already have set it to Running.
        Sound();
        airTime = grounded ? 0 : airTime + frame::Delta();
        Show(grounded ? Pose::Running : Pose::Flying);
    }
    wasGrounded = grounded;
    wasDiving = runner->IsDiving();
    Lean();
    CastShadow();
}

void RunnerLook::Slam() {
    Show(Pose::Dizzy);
    SoundController::instance->PlaySound(Sounds::AnimalOuch);
    SoundController::instance->PlaySound(Sounds::JumperFallDown);
    if (slamEffect) Instantiate(slamEffect, Owner().Position());
}

void RunnerLook::Squash(Vec2 by) {
    Node& body = figure->Owner();
    // Read once, before the first squash. A later squash may begin while the figure is still
    // springing back, and taking that scale as its own would make the error grow.
    if (!figureScale) figureScale = body.LocalScale();
    body.SetLocalScale(*figureScale * Vec3(by, 1));
    tween::ScaleTo(body, *figureScale, SQUASH_SECONDS).WithEase(Ease::OutBack);
}

void RunnerLook::ShowHint(bool shown) {
    if (tapHint && tapHint->IsActiveSelf() != shown) tapHint->SetActive(shown);
}

void RunnerLook::Sound() {
    const bool grounded = runner->IsGrounded();
    // Leaving the ground without rising, as over a crest, is no jump and stays silent.
    if (wasGrounded && !grounded && runner->Velocity().y > 0) {
        SoundController::instance->PlaySound(Sounds::AnimalJump);
        Squash(STRETCH);
    }
    if (!wasGrounded && grounded && pose == Pose::Flying) {
        SoundController::instance->PlaySound(Sounds::AnimalDrop);
        if (landEffect) Instantiate(landEffect, Owner().Position());
        Squash(SQUASH);
    }
    if (!wasDiving && runner->IsDiving()) SoundController::instance->PlaySound(Sounds::AnimalThrown);
}

void RunnerLook::Show(Pose next) {
    if (next == pose) return;
    // A bump in the slope is run over, not flown.
    if (next == Pose::Flying && airTime < AIR_FOR_LANDING) return;
    pose = next;
    switch (pose) {
        case Pose::Running:
            figure->Play(BODY, "run", true);
            figure->Play(FACE, "faceHappy", true);
            break;
        case Pose::Flying:
            figure->Play(BODY, "inTheAir", true);
            figure->Play(FACE, "faceSurprise", true);
            break;
        case Pose::Dizzy:
            figure->Play(BODY, "dizzy", true);
            figure->Play(FACE, "faceSad", true);
            break;
    }
}

void RunnerLook::Lean() {
    const Vec2 velocity = runner->Velocity();
    float target = 0;
    // At a speed of 1 or less the direction means little, so the figure returns upright.
    if (pose != Pose::Dizzy && glm::length(velocity) > 1) {
        // With maxLean at 28, a velocity of (10, -3) leans about -17 degrees, while (10, 10) gives
        // 45 and is held to 28.
        target = glm::clamp(glm::degrees(std::atan2(velocity.y, std::abs(velocity.x))), -maxLean, maxLean);
    }
    // At 60 frames a second this closes about 13% of the gap each frame; the limit of 1 keeps a
    // long frame from overshooting.
    lean += (target - lean) * std::min(1.0f, LEAN_RATE * frame::Delta());
    figure->Owner().SetLocalRotation(glm::angleAxis(glm::radians(lean), Vec3(0, 0, 1)));
}

void RunnerLook::CastShadow() {
    if (!shadow) return;
    // The ray starts half a unit up so that it does not begin inside the slope, and the same half
    // is taken off the distance below.
    const Vec2 from = Vec2(Owner().Position()) + Vec2(0, 0.5f);
    const auto hits = physics2d::RaycastAll(from, {0, -1}, SHADOW_REACH + 1, maskGround);
    if (hits.empty()) {
        shadow->SetActive(false);
        return;
    }
    shadow->SetActive(true);
    const float height = std::max(0.0f, hits.front().distance - 0.5f);
    // At height 3 the size is halfway between 1 and 0.35, which is 0.675.
    const float size = glm::mix(1.0f, SHADOW_LEAST, std::min(1.0f, height / SHADOW_REACH));
    shadow->SetPosition({hits.front().point, 0});
    const Vec2 normal = hits.front().normal;
    shadow->SetRotation(glm::angleAxis(std::atan2(-normal.x, normal.y), Vec3(0, 0, 1)));
    shadow->SetLocalScale(Vec3(size, size, 1));
}
