#include "engine/rig/rig_pose.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace {

constexpr float FLATTEST_SQUASH = 0.05f;

glm::mat2 Turn(float degrees) {
    if (degrees == 0) return glm::mat2(1);
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {cosine, sine, -sine, cosine};
}

glm::mat2 Stretch(const float* bone) {
    const float squash = std::max(bone[RigChannels::Squash], FLATTEST_SQUASH);
    const float scale = bone[RigChannels::Scale];
    return {scale * bone[RigChannels::ScaleX] / squash, 0, 0, scale * bone[RigChannels::ScaleY] * squash};
}

}  // namespace

void RigPose::Solve(const RigModel& model) {
    static const RigBonePose NO_PARENT;
    bones.resize(model.bones.size());
    for (int index = 0; index < std::ssize(bones); ++index) {
        const RigBone& bone = model.bones[index];
        const RigBonePose& parent = bone.parent < 0 ? NO_PARENT : bones[bone.parent];
        const float* own = &channels.values[RigChannels::Of(index, RigChannels::Rotate)];
        RigBonePose& pose = bones[index];
        pose.position = parent.Carry(bone.position + Vec2(own[RigChannels::X], own[RigChannels::Y]));
        pose.angle = parent.angle + own[RigChannels::Rotate];
        pose.axes = (bone.keepsSize ? Turn(pose.angle) : parent.axes * Turn(own[RigChannels::Rotate])) * Stretch(own);
        pose.shift = pose.position - pose.axes * bone.position;
    }
}

const RigPiece* RigPose::Shown(const RigSkin& skin, int slot) const {
    const int attachment = channels.attachments[slot];
    if (attachment < 0 || channels.SlotColor(slot).a <= 0) return nullptr;
    const RigPiece& piece = skin.pieces[slot][attachment];
    return piece.picture < 0 ? nullptr : &piece;
}

Rect RigPose::Measure(const RigModel& model, const RigSkin& skin) const {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (int slot = 0; slot < std::ssize(model.slots); ++slot) {
        if (const RigPiece* piece = Shown(skin, slot)) Enclose(model.meshes[piece->mesh], low, high);
    }
    return low.x <= high.x ? Rect::FromCorners(low, high) : Rect();
}

void RigPose::Enclose(const RigMesh& mesh, Vec2& low, Vec2& high) const {
    for (const RigVertex& vertex : mesh.outline) {
        const Vec2 point = Place(vertex);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
}
