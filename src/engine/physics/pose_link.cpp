/*
 * Carries poses both ways between a node and its simulated body. It keeps the results of the last
 * two steps and the pose that the node was last seen to hold. A changed pose version means that
 * someone else wrote to the node. Pull has to adopt such a write before BeginStep or Smooth,
 * because Show records the newest version and would bury it.
 */
#include "engine/physics/pose_link.h"

#include "engine/scene/node.h"

namespace {

/// Re-parenting rounds a pose by less than this.
constexpr float ROUNDING = 2e-5f;
constexpr float LONGEST_GLIDE = 1;

bool Differ(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the nearer of the two signs counts.
    return std::min(glm::length(a - b), glm::length(a + b)) > ROUNDING;
}

}  // namespace

void PoseLink::Reset(const Node& node) {
    previous = current = shown = {node.Position(), node.Rotation()};
    shownVersion = node.PoseVersion();
}

bool PoseLink::Pull(const Node& node, bool glide) {
    if (node.PoseVersion() == shownVersion) return false;
    shownVersion = node.PoseVersion();
    const BodyPose written{node.Position(), node.Rotation()};
    glide = glide && glm::distance(written.position, shown.position) < LONGEST_GLIDE;

    bool moved = false;
    for (int axis = 0; axis < 3; ++axis) {
        // Compared with `shown`, not `current`: between steps the node holds a blended pose, and
        // an axis that nobody wrote must keep its simulated value.
        if (std::abs(written.position[axis] - shown.position[axis]) <= ROUNDING) continue;
        shown.position[axis] = current.position[axis] = written.position[axis];
        // In a glide `previous` stays behind, so that Smooth still has a way to cover.
        if (!glide) previous.position[axis] = written.position[axis];
        moved = true;
    }
    if (Differ(written.rotation, shown.rotation)) {
        shown.rotation = current.rotation = written.rotation;
        if (!glide) previous.rotation = written.rotation;
        moved = true;
    }
    return moved;
}

void PoseLink::BeginStep(Node& node) {
    previous = current;
    Show(node, current);
}

void PoseLink::Push(Node& node, const BodyPose& pose) {
    current = pose;
    Show(node, pose);
}

void PoseLink::Smooth(Node& node, float fraction) {
    BodyPose between{Lerp(previous.position, current.position, fraction), current.rotation};
    // Equal rotations skip the slerp, whose rounding could make Show write to a node that has not
    // turned.
    if (previous.rotation != current.rotation) {
        between.rotation = glm::slerp(previous.rotation, current.rotation, fraction);
    }
    Show(node, between);
}

void PoseLink::Show(Node& node, const BodyPose& pose) {
    if (pose == shown) return;
    if (pose.position != shown.position) node.SetPosition(pose.position);
    if (pose.rotation != shown.rotation) node.SetRotation(pose.rotation);
    // Read back, because a far or scaled parent rounds the pose and a flattened one refuses it.
    shown = {node.Position(), pose.rotation == shown.rotation ? shown.rotation : node.Rotation()};
    shownVersion = node.PoseVersion();
}
