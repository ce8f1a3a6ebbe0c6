/*
 * Moves the node by weight times each step the target takes between late frames.
 */
#include "world/motion/mirror_target_movement.h"

#include "engine/core/logs.h"

void MirrorTargetMovement::Describe(Type<MirrorTargetMovement>& type) {
    type.Field("weight", &MirrorTargetMovement::weight).Field("target", &MirrorTargetMovement::target);
}

void MirrorTargetMovement::OnCreate() {
    // Without this, the first step would be the target's whole distance from the origin.
    if (target) lastTargetPosition = target->Position();
}

void MirrorTargetMovement::OnLateFrame() {
    if (!target) return;
    const Vec3 position = target->Position();
    const Vec3 step = position - lastTargetPosition;
    if (step == Vec3(0)) return;
    // A weight of 0.5 turns a step of 4 into 2.
    Owner().Translate(step * weight);
    lastTargetPosition = position;
    logs::Info("Mirrored target is at ({}, {}, {})", position.x, position.y, position.z);
    logs::Info("Mirrored step is ({}, {}, {})", step.x, step.y, step.z);
}
