#pragma once

#include "engine/rig/rig_channels.h"

/// Where a bone is, in the figure's pixels.
struct RigBonePose {
    Vec2 position{0};
    /// Turn and scale together.
    glm::mat2 axes{1};
    /// The turn alone, in degrees.
    float angle = 0;
    /// Where the figure's origin would be if it were fixed to this bone.
    Vec2 shift{0};

    /// Where a point of the setup drawing is carried.
    Vec2 Carry(Vec2 point) const { return axes * point + shift; }
};

/// A figure at one moment: its channels and the bones that follow from them.
struct RigPose {
    RigChannels channels;
    std::vector<RigBonePose> bones;

    /// Works out `bones` from `channels`.
    void Solve(const RigModel& model);

    Vec2 Place(const RigVertex& vertex) const {
        const Vec2 first = bones[vertex.bones[0]].Carry(vertex.position);
        if (vertex.blend == 0) return first;
        return first + (bones[vertex.bones[1]].Carry(vertex.position) - first) * vertex.blend;
    }

    /// What a slot shows in a skin; null when that is nothing, or fully transparent.
    const RigPiece* Shown(const RigSkin& skin, int slot) const;
    /// The rectangle round all that is shown; empty when nothing is.
    Rect Measure(const RigModel& model, const RigSkin& skin) const;
    /// Widens the corners until they hold the mesh's outline.
    void Enclose(const RigMesh& mesh, Vec2& low, Vec2& high) const;
};
