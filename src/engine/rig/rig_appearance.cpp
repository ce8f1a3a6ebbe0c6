#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"

int Rig::BoneIndex(std::string_view bone) const {
    return Known(Model().FindBone(bone), "bone", bone);
}

int Rig::SlotIndex(std::string_view slot) const {
    return Known(Model().FindSlot(slot), "slot", slot);
}

int Rig::AttachmentIndex(int slot, std::string_view attachment) const {
    return Known(Model().FindAttachment(slot, attachment), "attachment", attachment);
}

void Rig::SetSkin(std::string_view name) {
    skinIndex = Known(Model().FindSkin(name), "skin", name);
    skin = name;
}

void Rig::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = SlotIndex(slot);
    rest.attachments[index] = attachment.empty() ? -1 : AttachmentIndex(index, attachment);
    poseIsStale = true;
}

void Rig::SetSlotColor(std::string_view slot, Color slotColor) {
    rest.SetSlotColor(SlotIndex(slot), {slotColor.r, slotColor.g, slotColor.b, slotColor.a});
    poseIsStale = true;
}

void Rig::ResetToSetupPose() {
    rest = RigChannels(Model());
    poseIsStale = true;
}

std::string_view Rig::Attachment(std::string_view slot) {
    const int index = SlotIndex(slot);
    const int attachment = Pose().channels.attachments[index];
    return attachment < 0 ? std::string_view() : Model().slots[index].attachments[attachment];
}

void Rig::SetAttachmentTexture(std::string_view slot, std::string_view attachment, std::shared_ptr<Texture> texture) {
    TextureSwap swap{SlotIndex(slot), AttachmentIndex(SlotIndex(slot), attachment), std::move(texture)};
    std::erase_if(swaps,
                  [&](const TextureSwap& old) { return old.slot == swap.slot && old.attachment == swap.attachment; });
    if (swap.texture) swaps.push_back(std::move(swap));
}

const Texture* Rig::SwappedTexture(int slot) const {
    for (const TextureSwap& swap : swaps) {
        if (swap.slot == slot && swap.attachment == pose.channels.attachments[slot]) return swap.texture.get();
    }
    return nullptr;
}

const RigPose& Rig::Pose() {
    if (poseIsStale) {
        pose.channels = rest;
        for (const RigLane& lane : lanes) lane.Apply(pose.channels);
        pose.Solve(Model());
        poseIsStale = false;
    }
    return pose;
}

Rect Rig::ToNodeUnits(const Rect& pixels) const {
    const Vec2 one = pixels.Min() * PixelScale();
    const Vec2 other = pixels.Max() * PixelScale();
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

Rect Rig::LocalBounds() {
    return data ? ToNodeUnits(Pose().Measure(Model(), Model().skins[skinIndex])) : Rect();
}

Bounds Rig::WorldBounds() {
    const Rect local = LocalBounds();
    return Bounds{Vec3(local.Min(), 0), Vec3(local.Max(), 0)}.Transformed(Owner().WorldMatrix());
}

Rect Rig::LocalReach() const {
    return data ? ToNodeUnits(Model().reach) : Rect();
}

Vec3 Rig::BonePosition(std::string_view bone) {
    const int index = BoneIndex(bone);
    return Owner().ToWorld(Vec3(Pose().bones[index].position * PixelScale(), 0));
}

RigTriangles Rig::Triangles(int slot) {
    const RigPiece* piece = Pose().Shown(Model().skins[skinIndex], slot);
    const Sprite* sprite = piece ? data->Picture(piece->picture) : nullptr;
    if (!sprite) return {};

    const Texture* swapped = SwappedTexture(slot);
    const Rect uv = swapped ? Rect{0, 0, 1, 1} : sprite->uv;
    const Vec4 own = glm::clamp(pose.channels.SlotColor(slot), 0.f, 1.f);
    const Color tint = color * Color{own.r, own.g, own.b, own.a};
    const Vec2 scale = PixelScale();
    const RigMesh& mesh = Model().meshes[piece->mesh];

    static std::vector<Vertex> vertices;
    vertices.clear();
    for (const RigVertex& vertex : mesh.vertices) {
        vertices.push_back({pose.Place(vertex) * scale, uv.Min() + vertex.uv * uv.Size(), tint});
    }
    return {swapped ? swapped : sprite->texture.get(), vertices, mesh.indices};
}
