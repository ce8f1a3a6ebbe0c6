#pragma once

#include <cstdint>

#include "engine/physics/body_pose.h"

class Node;

/// Keeps a body and its node in step. During physics steps the node holds the simulated pose; for the rest of the
/// frame it shows one between the last two steps. Whatever anybody else writes to the node teleports the body.
class PoseLink {
public:
    const BodyPose& Current() const { return current; }

    /// Takes the node's pose as it is.
    void Reset(const Node& node);
    /// Takes over what others wrote to the node, axis by axis. True when that moved the body.
    /// With `glide`, a short move is shown as smoothly as a simulated one.
    bool Pull(const Node& node, bool glide = false);
    /// Puts the simulated pose back on the node. Pull first.
    void BeginStep(Node& node);
    /// Gives the node the result of a step.
    void Push(Node& node, const BodyPose& pose);
    /// Shows the pose `fraction` of the way through the last step. Pull first.
    void Smooth(Node& node, float fraction);

private:
    void Show(Node& node, const BodyPose& pose);

    BodyPose previous;
    BodyPose current;
    BodyPose shown;
    uint32_t shownVersion = 0;
};
