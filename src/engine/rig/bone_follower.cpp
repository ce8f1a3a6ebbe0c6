/*
 * Each follow takes the bone's pose from the rig, carries it through the rig's node into the space
 * of the follower's parent, and writes position, angle and scale to the node. The bone's index is
 * kept between follows.
 */
#include "engine/rig/bone_follower.h"

#include "engine/rig/rig.h"

void BoneFollower::Describe(Type<BoneFollower>& type) {
    constexpr int BEFORE_GAME_CODE = -10;
    type.Field("rig", &BoneFollower::rig)
        .Field("bone", &BoneFollower::bone)
        .Field("followRotation", &BoneFollower::followRotation)
        .Field("followFlip", &BoneFollower::followFlip)
        .Field("followScale", &BoneFollower::followScale)
        .Check(&BoneFollower::CheckContent)
        .Order(BEFORE_GAME_CODE);
}

void BoneFollower::OnLoaded() {
    if (!rig && Owner().Parent()) rig = Owner().Parent()->GetInParents<Rig>();
}

void BoneFollower::CheckContent() const {
    // The index below is looked up only for the throw on an unknown bone.
    if (!rig) throw DataError("this BoneFollower has no Rig to follow");
    rig->BoneIndex(bone);
}

void BoneFollower::Follow() {
    if (!rig || !rig->Data()) return;
    const int index = BoneIndex();
    const RigBonePose& pose = rig->Pose().bones[index];
    Node& node = Owner();
    const auto besideNode = [&](Vec2 offset) -> Vec2 {
        const Vec3 local((pose.position + offset) * rig->PixelScale(), 0);
        if (node.Parent() == &rig->Owner()) return local;
        const Vec3 world = rig->Owner().ToWorld(local);
        return node.Parent() ? node.Parent()->ToLocal(world) : world;
    };
    const Vec2 position = besideNode({0, 0});
    // Mapping points, not the angle itself, lets mirroring and the nodes in between count.
    const Vec2 right = besideNode(Rotated({PIXELS_PER_UNIT, 0}, pose.angle)) - position;
    const Vec2 up = besideNode(Rotated({0, PIXELS_PER_UNIT}, pose.angle)) - position;

    node.SetLocalPosition({position, node.LocalPosition().z});
    // An up of (-1, 0) gives atan2(1, 0), which is 90 degrees.
    if (followRotation) node.SetLocalAngle(glm::degrees(std::atan2(-up.x, up.y)));
    Vec3 scale = node.LocalScale();
    if (followScale) scale = {glm::length(pose.axes[0]), glm::length(pose.axes[1]), scale.z};
    // Mirrored axes have a negative cross product: right (-1, 0) and up (0, 1) give -1. Taking the
    // absolute value first stops repeated follows from flipping back and forth.
    if (followFlip) scale.x = right.x * up.y < right.y * up.x ? -std::abs(scale.x) : std::abs(scale.x);
    node.SetLocalScale(scale);
}

int BoneFollower::BoneIndex() {
    // Holding the old data keeps its address from being reused by new data.
    if (indexedData != rig->Data() || indexedBone != bone) {
        boneIndex = rig->BoneIndex(bone);
        indexedData = rig->Data();
        indexedBone = bone;
    }
    return boneIndex;
}
