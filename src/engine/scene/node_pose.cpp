/*
 * Keeps world matrices lazily: a change of local pose only marks the node and those below it, and
 * the next reading computes what it needs, parents first. The setters for the world pose convert
 * to the parent's space and then use the local setters. World rotation and scale are multiplied up
 * through the parents instead of being taken from the matrix.
 */
#include "engine/scene/node.h"

namespace {

Quat WithAngle(Quat rotation, float degrees) {
    const Vec3 angles = ToEuler(rotation);
    return FromEuler({angles.x, angles.y, degrees});
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void Node::SetLocalAngle(float degrees) {
    SetLocalRotation(WithAngle(localRotation, degrees));
}

Quat Node::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Node::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate is the inverse only for a rotation of unit length.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::SetAngle(float degrees) {
    SetRotation(WithAngle(Rotation(), degrees));
}

void Node::Rotate(float degrees) {
    // Without normalizing, rounding would build up over many small turns.
    SetLocalRotation(glm::normalize(localRotation * FromEuler({0, 0, degrees})));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the pose in reverse order: position, rotation, scale. With position 10, scale 2 and
    // no rotation, 14 becomes (14 - 10) / 2 = 2.
    Vec3 point = glm::conjugate(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

uint32_t Node::PoseVersion() const {
    // The number moves on only when a computed matrix goes stale.
    WorldMatrix();
    return poseVersion;
}

void Node::MarkMoved() {
    // Stopping here is right because a marked node has no unmarked one below it: computing a
    // child's matrix computes its parent's first. Several moves between two readings therefore
    // raise the version once.
    if (std::exchange(moved, true)) return;
    ++poseVersion;
    for (const auto& child : children) child->MarkMoved();
}

const Mat4& Node::UpdateWorldMatrix() const {
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    moved = false;
    return worldMatrix;
}
