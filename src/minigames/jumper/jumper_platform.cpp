/*
 * Runs the collapse of a platform under the creature. The controller calls TakeAnimal on landing
 * and clears hasAnimal on the next jump; between the two, OnFrame counts down, drops the pieces
 * and finally fails the game.
 */
#include "minigames/jumper/jumper_platform.h"

#include "engine/core/frame.h"
#include "engine/physics/2d/rigid_body_2d.h"
#include "engine/tween/clip_animator.h"
#include "minigames/jumper/jumper_controller.h"
#include "world/audio/sound_controller.h"

void JumperPlatformV2::Describe(Type<JumperPlatformV2>& type) {
    type.Field("isTrampoline", &JumperPlatformV2::isTrampoline)
        .Field("isBroken", &JumperPlatformV2::isBroken)
        .Field("isFake", &JumperPlatformV2::isFake)
        .Field("isCollapsing", &JumperPlatformV2::isCollapsing)
        .Field("collapseTime", &JumperPlatformV2::collapseTime)
        .Field("bounce", &JumperPlatformV2::bounce)
        .Field("brokenParts", &JumperPlatformV2::brokenParts)
        .Field("breakTorque", &JumperPlatformV2::breakTorque)
        .Field("breakImpulse", &JumperPlatformV2::breakImpulse)
        .Watch("isCorrectPath", &JumperPlatformV2::isCorrectPath)
        .Watch("hasAnimal", &JumperPlatformV2::hasAnimal)
        .Watch("broken", &JumperPlatformV2::broken);
}

void JumperPlatformV2::OnStart() {
    isPartBroken.assign(brokenParts.size(), false);
    // collapseTime itself is counted down, so the full time is kept for spacing out the pieces.
    collapseTimeStart = collapseTime;
}

void JumperPlatformV2::TakeAnimal() {
    hasAnimal = true;
    if (bounce && !bounce->clips.empty()) bounce->PlayClip(bounce->clips.front());
}

void JumperPlatformV2::OnFrame() {
    if (!isCollapsing || !hasAnimal) return;

    collapseTime -= frame::Delta();
    // The pieces fall one after another, the last as the time runs out.
    const auto pieces = static_cast<int>(brokenParts.size());
    for (int piece = 0; piece < pieces; ++piece) {
        // With 4 pieces and 2 seconds, the pieces fall once less than 1.5, 1, 0.5 and 0 seconds
        // remain.
        const float fallsAt = collapseTimeStart * static_cast<float>(pieces - 1 - piece) / static_cast<float>(pieces);
        if (!isPartBroken[piece] && collapseTime < fallsAt) BreakPart(piece);
    }
    if (collapseTime > 0) return;

    JumperControllerV2* game = JumperControllerV2::instance.Get();
    if (game && game->IsStandingOn(*this)) game->Failed(true);
    // Stops the countdown, so the end of the collapse does not run again next frame.
    hasAnimal = false;
    Break();
}

void JumperPlatformV2::BreakPart(int index) {
    if (hasAnimal) SoundController::instance->PlaySound(Sounds::GroundBreak);
    isPartBroken.at(index) = true;
    RigidBody2D& piece = *brokenParts.at(index);
    // A kinematic body ignores impulses, so this must come before them.
    piece.SetKinematic(false);
    piece.AddImpulse({0, -breakImpulse});
    // Odd and even pieces spin opposite ways.
    piece.AddAngularImpulse(index % 2 == 1 ? breakTorque : -breakTorque);
}
