// A packaged rig is its model's fields in order: numbers as they lie in memory, texts and lists after their length.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/core/value.h"
#include "engine/rig/rig_channels.h"

namespace {

constexpr std::string_view SIGNATURE = "RIG1";

// Each Fields overload gives a type's members in packed order. Write and Read both walk it, so the
// two cannot disagree, but adding or moving a member changes the format and rigs must be packed
// again.
auto Fields(Vec2& v) {
    return std::tie(v.x, v.y);
}
auto Fields(Vec4& v) {
    return std::tie(v.x, v.y, v.z, v.w);
}
auto Fields(Rect& v) {
    return std::tie(v.x, v.y, v.width, v.height);
}
auto Fields(RigKey& v) {
    return std::tie(v.time, v.value, v.slope, v.ease);
}
auto Fields(RigWave& v) {
    return std::tie(v.amplitude, v.cycles, v.phase, v.settles, v.bounces);
}
auto Fields(RigCurve& v) {
    return std::tie(v.channel, v.keys, v.wave);
}
auto Fields(RigShowKey& v) {
    return std::tie(v.time, v.attachment);
}
auto Fields(RigShowCurve& v) {
    return std::tie(v.slot, v.keys);
}
auto Fields(RigMarker& v) {
    return std::tie(v.time, v.name);
}
auto Fields(RigAnimation& v) {
    return std::tie(v.name, v.length, v.fade, v.additive, v.curves, v.shows, v.markers);
}
auto Fields(RigBone& v) {
    return std::tie(v.name, v.parent, v.position, v.keepsSize);
}
auto Fields(RigSlot& v) {
    return std::tie(v.name, v.attachments, v.setupAttachment, v.setupColor);
}
auto Fields(RigVertex& v) {
    return std::tie(v.position, v.uv, v.bones[0], v.bones[1], v.blend);
}
auto Fields(RigMesh& v) {
    return std::tie(v.vertices, v.indices, v.outline);
}
auto Fields(RigPiece& v) {
    return std::tie(v.picture, v.mesh);
}
auto Fields(RigSkin& v) {
    return std::tie(v.name, v.pieces);
}
auto Fields(RigModel& v) {
    return std::tie(v.bones, v.slots, v.meshes, v.pictures, v.skins, v.animations, v.fade, v.reach);
}

void Require(bool sound) {
    if (!sound) throw DataError("the rig is damaged");
}

// A scalar goes out as its raw bytes, a range as a 32-bit count and then its items, and anything
// else as its Fields in turn. Text is a range of characters, so "hip" takes 4 + 3 = 7 bytes.
template <class T>
void Write(std::string& bytes, T& value) {
    if constexpr (std::is_scalar_v<T>) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (std::ranges::range<T>) {
        auto count = static_cast<std::uint32_t>(value.size());
        Write(bytes, count);
        for (auto& item : value) Write(bytes, item);
    } else {
        std::apply([&](auto&... field) { (Write(bytes, field), ...); }, Fields(value));
    }
}

// Takes the same branches as Write, cutting each value off the front of the view, so the next read
// starts where this one stopped.
template <class T>
void Read(std::string_view& bytes, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        // Goes through a byte because a bool must not be given any bit pattern but those of true
        // and false.
        std::uint8_t byte = 0;
        Read(bytes, byte);
        value = byte != 0;
    } else if constexpr (std::is_scalar_v<T>) {
        Require(bytes.size() >= sizeof value);
        std::memcpy(&value, bytes.data(), sizeof value);
        bytes.remove_prefix(sizeof value);
        // A NaN makes range tests such as `time < length` false without a sound, so only finite
        // numbers get in.
        if constexpr (std::is_floating_point_v<T>) Require(std::isfinite(value));
    } else if constexpr (std::ranges::range<T>) {
        std::uint32_t count = 0;
        Read(bytes, count);
        // Every item takes at least one byte, so a count above the bytes left must be wrong.
        // Testing it before the resize keeps a damaged count of 4000000000 from claiming that much
        // memory.
        Require(count <= bytes.size());
        value.resize(count);
        for (auto& item : value) Read(bytes, item);
    } else {
        std::apply([&](auto&... field) { (Read(bytes, field), ...); }, Fields(value));
    }
}

template <class Items>
void RequireIndex(int index, const Items& items, int lowest = 0) {
    Require(index >= lowest && index < std::ssize(items));
}

void Check(const RigModel& model, const RigMesh& mesh) {
    Require(mesh.indices.size() % 3 == 0);
    for (const int index : mesh.indices) RequireIndex(index, mesh.vertices);
    for (const auto* vertices : {&mesh.vertices, &mesh.outline}) {
        // Bone indices are unsigned, so when the larger of the two is in range, both are.
        for (const RigVertex& vertex : *vertices) RequireIndex(std::ranges::max(vertex.bones), model.bones);
    }
}

void Check(const RigModel& model, const RigSkin& skin) {
    // Pieces are indexed by slot and then by attachment, so both sizes must match the model's
    // exactly.
    Require(skin.pieces.size() == model.slots.size());
    for (size_t slot = 0; slot < skin.pieces.size(); ++slot) {
        Require(skin.pieces[slot].size() == model.slots[slot].attachments.size());
        for (const RigPiece& piece : skin.pieces[slot]) {
            RequireIndex(piece.picture, model.pictures, -1);
            // With picture -1 the piece is empty and its mesh index stays unchecked, so test the
            // picture before using the mesh.
            if (piece.picture >= 0) RequireIndex(piece.mesh, model.meshes);
        }
    }
}

void Check(const RigModel& model, const RigAnimation& animation) {
    constexpr float SHORTEST_SECONDS = 0.001f;
    // RigLane divides by the length and takes remainders by it, so a length of 0 must not get
    // through.
    Require(animation.length >= SHORTEST_SECONDS);
    for (const RigCurve& curve : animation.curves) {
        Require(curve.channel >= 0 && curve.channel < RigChannels::Count(model) && !curve.keys.empty());
    }
    for (const RigShowCurve& show : animation.shows) {
        RequireIndex(show.slot, model.slots);
        for (const RigShowKey& key : show.keys) RequireIndex(key.attachment, model.slots[show.slot].attachments, -1);
    }
}

/// The player indexes without looking, so every index is proved once, here.
void Check(const RigModel& model) {
    Require(!model.bones.empty() && !model.skins.empty());
    for (int bone = 0; bone < std::ssize(model.bones); ++bone) {
        // With each parent before its bone there can be no cycle, and one pass in order meets
        // every parent before its children. The first bone can only have -1.
        Require(model.bones[bone].parent >= -1 && model.bones[bone].parent < bone);
    }
    for (const RigSlot& slot : model.slots) RequireIndex(slot.setupAttachment, slot.attachments, -1);
    for (const RigMesh& mesh : model.meshes) Check(model, mesh);
    for (const RigSkin& skin : model.skins) Check(model, skin);
    for (const RigAnimation& animation : model.animations) Check(model, animation);
}

}  // namespace

std::string RigModel::Encode() const {
    std::string bytes(SIGNATURE);
    // Fields binds references that are not const, as Read needs them, so Write is given a copy
    // that it may bind to.
    RigModel copy = *this;
    Write(bytes, copy);
    return bytes;
}

RigModel RigModel::Decode(std::string_view bytes) {
    Require(bytes.starts_with(SIGNATURE));
    bytes.remove_prefix(SIGNATURE.size());
    RigModel model;
    Read(bytes, model);
    Check(model);
    return model;
}
