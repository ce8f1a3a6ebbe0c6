#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/rig/rig_animation.h"

/// Places in a rig are in picture pixels from the figure's origin, y up. In the setup pose no bone is turned or scaled.
struct RigBone {
    std::string name;
    /// Always an earlier bone; -1 for the root.
    int parent = -1;
    Vec2 position{0};
    /// Takes its parent's turn and place but not its scale.
    bool keepsSize = false;
};

/// A place in the drawing order that shows one of its attachments, or nothing.
struct RigSlot {
    std::string name;
    std::vector<std::string> attachments;
    int setupAttachment = -1;
    Vec4 setupColor{1};
};

struct RigVertex {
    Vec2 position{0};
    /// Fractions of the picture, from its bottom-left.
    Vec2 uv{0};
    std::array<std::uint16_t, 2> bones{};
    /// The share of the second bone.
    float blend = 0;
};

/// The triangles that carry a picture: two for a stiff piece, a grid for one that bends.
struct RigMesh {
    std::vector<RigVertex> vertices;
    std::vector<std::uint16_t> indices;
    /// A few vertices round what is actually painted, from which bounds are measured.
    std::vector<RigVertex> outline;
};

/// What a skin puts in an attachment's place. Both indices are -1 where it puts nothing.
struct RigPiece {
    int picture = -1;
    int mesh = -1;
};

struct RigSkin {
    std::string name;
    /// By slot, then attachment.
    std::vector<std::vector<RigPiece>> pieces;
};

/// Everything about a rig but its pixels, as the packer writes it and the player reads it.
struct RigModel {
    std::vector<RigBone> bones;
    /// Back to front.
    std::vector<RigSlot> slots;
    std::vector<RigMesh> meshes;
    /// Names of sprites.
    std::vector<std::string> pictures;
    std::vector<RigSkin> skins;
    std::vector<RigAnimation> animations;
    /// Seconds over which a cleared track lets go of the pose.
    float fade = 0;
    /// The figure stays inside this whatever it plays, so a rig out of sight need not be posed.
    Rect reach;

    /// Each gives an index, or -1 for an unknown name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindSkin(std::string_view name) const;
    int FindAttachment(int slot, std::string_view name) const;
    const RigAnimation* FindAnimation(std::string_view name) const;

    std::string Encode() const;
    /// Throws `DataError` when the bytes are not a sound rig.
    static RigModel Decode(std::string_view bytes);
};
