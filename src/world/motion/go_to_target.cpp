/*
 * Moves the node toward a target in late frames, after an optional delay, until it is close
 * enough; then it may snap, and runs the actions once. Init ends switched off, so Enable must
 * follow it before anything moves.
 */
#include "world/motion/go_to_target.h"

#include "engine/core/frame.h"
#include "engine/render/camera.h"

void GoToTarget::Describe(Type<GoToTarget>& type) {
    type.Field("goToType", &GoToTarget::goToType)
        .Field("target", &GoToTarget::target)
        .Field("smoothTime", &GoToTarget::smoothTime)
        .Field("delay", &GoToTarget::delay)
        .Field("distanceThreshold", &GoToTarget::distanceThreshold)
        .Field("snapToPosOnComplete", &GoToTarget::snapToPosOnComplete)
        .Field("targetToScreenSpace", &GoToTarget::targetToScreenSpace)
        .Field("action", &GoToTarget::action)
        .Watch("completed", &GoToTarget::completed)
        .Action("Enable", &GoToTarget::Enable)
        .Action("Disable", &GoToTarget::Disable)
        .Action("Clear", &GoToTarget::Clear)
        .Action("DestroyGO", &GoToTarget::DestroyGO);
}

void GoToTarget::Init(Node* newTarget, float startDelay, bool toScreenSpace) {
    // Must come first, since Clear also empties the target.
    Clear();
    target = newTarget;
    delay = startDelay;
    targetToScreenSpace = toScreenSpace;
}

void GoToTarget::Clear() {
    target = nullptr;
    completed = false;
    Disable();
}

void GoToTarget::OnLateFrame() {
    // Completion holds until Clear; SetTarget alone does not restart a finished move.
    if (!target || completed) return;
    if (delay > 0) {
        delay -= frame::Delta();
        return;
    }
    // Worked out anew each frame, so a moving target is followed.
    const Vec3 goal =
        targetToScreenSpace ? Vec3(Camera::Main()->WorldToScreen(target->Position()), 0) : target->Position();
    const Vec3 next = goToType == GoToType::LERP
                          ? Lerp(Owner().Position(), goal, smoothTime)
                          : SmoothDamp(Owner().Position(), goal, velocity, smoothTime, frame::Delta());
    // Both sides are squared distances, so the default 0.01 means closer than 0.1 units.
    completed = glm::dot(goal - next, goal - next) < distanceThreshold;
    Owner().SetPosition(completed && snapToPosOnComplete ? goal : next);
    if (completed) action.Run(Owner());
}
