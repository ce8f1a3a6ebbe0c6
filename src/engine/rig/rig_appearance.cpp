/*
 * Decides what a figure shows and where. Setters change the resting channels, the skin or its
 * replacements; Pose lays the tracks over the resting channels and solves the bones if anything
 * made it stale. For each slot the skin copy is asked before the data's skin, and the mesh found
 * there is placed by the solved pose to give triangles or bounds. A swapped texture replaces just
 * the picture, not the mesh.
 */
#include <fmt/core.h>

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
    // Throws on an unknown name before anything has changed. The pose holds attachment indices,
    // not pictures, so a new skin does not make it stale.
    skinIndex = Known(Model().FindSkin(name), "skin", name);
    skin = name;
    skinCopy = 0;
    ownAttachments.clear();
}

int Rig::CopySkin() {
    static int copies = 0;
    if (!data) throw std::logic_error(fmt::format("the Rig of {} has no data to copy", Owner().FullPath()));
    // Nothing is copied: replacements live in `ownAttachments`, and whatever is not there comes
    // from the data's skin. That is why a copy of a copy keeps its changes. The counter serves all
    // rigs and starts at 1, which leaves 0 to mean no copy.
    skinCopy = ++copies;
    return skinCopy;
}

RigAttachment Rig::FromData(int slot, int attachment) const {
    RigAttachment made{.name = Model().slots[slot].attachments[attachment]};
    const RigPiece& piece = Model().skins[skinIndex].pieces[slot][attachment];
    // The skin puts nothing here: region and mesh stay null, which the callers read as showing
    // nothing.
    if (piece.picture < 0) return made;
    made.region = data->Picture(piece.picture);
    // Points into the data while sharing its ownership, so the mesh outlives a change of data.
    made.mesh = std::shared_ptr<const RigMesh>(data, &Model().meshes[piece.mesh]);
    if (made.region) made.material = data->PageMaterial(made.region->texture);
    return made;
}

const RigAttachment* Rig::OwnAttachment(int slot, int attachment) const {
    const auto own = ownAttachments.find({slot, attachment});
    return own == ownAttachments.end() ? nullptr : &own->second;
}

std::vector<std::string> Rig::SkinEntries(std::string_view slot) const {
    const int index = SlotIndex(slot);
    std::vector<std::string> entries;
    const std::vector<std::string>& names = Model().slots[index].attachments;
    for (int attachment = 0; attachment < std::ssize(names); ++attachment) {
        const RigAttachment* own = OwnAttachment(index, attachment);
        // A replacement that lacks a region or a mesh hides the attachment; it does not fall back
        // to the data's skin.
        const bool puts =
            own ? own->region && own->mesh : Model().skins[skinIndex].pieces[index][attachment].picture >= 0;
        if (puts) entries.push_back(names[attachment]);
    }
    return entries;
}

std::optional<RigAttachment> Rig::SkinAttachment(std::string_view slot, std::string_view attachment) const {
    const int index = SlotIndex(slot);
    const int which = AttachmentIndex(index, attachment);
    const RigAttachment* own = OwnAttachment(index, which);
    RigAttachment found = own ? *own : FromData(index, which);
    if (!found.region || !found.mesh) return std::nullopt;
    return found;
}

void Rig::SetSkinAttachment(std::string_view slot, std::string_view attachment, RigAttachment replacement) {
    const int index = SlotIndex(slot);
    const int which = AttachmentIndex(index, attachment);
    if (!skinCopy) throw std::logic_error(fmt::format("{} wears no skin copy to change", Owner().FullPath()));
    ownAttachments.insert_or_assign({index, which}, std::move(replacement));
}

void Rig::RestoreSkinAttachment(std::string_view slot, std::string_view attachment) {
    const int index = SlotIndex(slot);
    // Without a skin copy the map is empty, so this only checks the names.
    ownAttachments.erase({index, AttachmentIndex(index, attachment)});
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
    // The view points into the data's names, so it must not outlive the data.
    return attachment < 0 ? std::string_view() : Model().slots[index].attachments[attachment];
}

void Rig::SetAttachmentTexture(std::string_view slot, std::string_view attachment, std::shared_ptr<Texture> texture) {
    TextureSwap swap{SlotIndex(slot), AttachmentIndex(SlotIndex(slot), attachment), std::move(texture)};
    // Removing the old swap first keeps at most one for each slot and attachment, and is all that
    // a null texture asks for.
    std::erase_if(swaps,
                  [&](const TextureSwap& old) { return old.slot == swap.slot && old.attachment == swap.attachment; });
    if (swap.texture) swaps.push_back(std::move(swap));
}

const Texture* Rig::SwappedTexture(int slot) const {
    for (const TextureSwap& swap : swaps) {
        // Reads `pose` without solving it, so Pose has to be called first; Triangles does that
        // through ShownIn.
        if (swap.slot == slot && swap.attachment == pose.channels.attachments[slot]) return swap.texture.get();
    }
    return nullptr;
}

const RigPose& Rig::Pose() {
    if (poseIsStale) {
        // Starting again from the resting channels lets go of whatever the tracks no longer key.
        // Lanes are then applied from 0 upwards, so that a higher track has the last word, and the
        // bones are solved from the result.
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
    // Flipping swaps left and right, so the corners are sorted again: at 0.01 units a pixel, x
    // from 10 to 30 becomes -0.1 to -0.3, and the rectangle runs from -0.3 to -0.1.
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

Rect Rig::LocalBounds() {
    if (!data) return {};
    if (ownAttachments.empty()) return ToNodeUnits(Pose().Measure(Model(), Model().skins[skinIndex]));
    // Without loading pictures, since bounds are asked of figures that are never drawn.
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    const RigPose& now = Pose();
    for (int slot = 0; slot < std::ssize(Model().slots); ++slot) {
        // A slot that shows nothing has attachment -1, which the map never holds.
        const RigAttachment* own = OwnAttachment(slot, now.channels.attachments[slot]);
        if (own && own->mesh && own->region && now.channels.SlotColor(slot).a > 0) {
            // The data's piece below is asked for only without a replacement, or a hidden
            // attachment would still widen the bounds.
            now.Enclose(*own->mesh, low, high);
        } else if (const RigPiece* piece = own ? nullptr : now.Shown(Model().skins[skinIndex], slot)) {
            now.Enclose(Model().meshes[piece->mesh], low, high);
        }
    }
    // If no mesh was enclosed, low is still above high, and the rectangle is empty.
    return low.x <= high.x ? ToNodeUnits(Rect::FromCorners(low, high)) : Rect();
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

Rig::Shown Rig::ShownIn(int slot) {
    const RigPose& now = Pose();
    const int attachment = now.channels.attachments[slot];
    // A slot faded out fully counts as showing nothing, which spares loading its picture.
    if (attachment < 0 || now.channels.SlotColor(slot).a <= 0) return {};
    if (const RigAttachment* own = OwnAttachment(slot, attachment)) {
        if (!own->region || !own->mesh) return {};
        const Material* material = own->material.get();
        // A replacement taken from one of the data's own pages brings that page's material, which
        // is not counted as the figure's own.
        return {own->region.get(), own->mesh.get(), material, material && !data->IsPageMaterial(material)};
    }
    const RigPiece& piece = Model().skins[skinIndex].pieces[slot][attachment];
    const Sprite* region = piece.picture < 0 ? nullptr : data->Picture(piece.picture).get();
    if (!region) return {};
    return {region, &Model().meshes[piece.mesh], data->PageMaterial(region->texture).get()};
}

RigTriangles Rig::Triangles(int slot) {
    const Shown shown = ShownIn(slot);
    if (!shown.region) return {};

    const Texture* swapped = SwappedTexture(slot);
    // A swapped texture is stretched whole over the mesh, while a region covers just its part of a
    // page.
    const Rect uv = swapped ? Rect{0, 0, 1, 1} : shown.region->uv;
    // An ease that overshoots can carry an animated colour past 1, hence the clamp. `pose` is up
    // to date here because ShownIn has solved it.
    const Vec4 own = glm::clamp(pose.channels.SlotColor(slot), 0.f, 1.f);
    const Color tint = color * Color{own.r, own.g, own.b, own.a};
    const Vec2 scale = PixelScale();

    // Static, so that the span handed back still points at live vertices after the return.
    static std::vector<Vertex> vertices;
    vertices.clear();
    for (const RigVertex& vertex : shown.mesh->vertices) {
        // The mesh's uv runs within the region: 0.4 in a region that starts at 0.5 and is 0.25
        // wide lands at 0.6.
        vertices.push_back({pose.Place(vertex) * scale, uv.Min() + vertex.uv * uv.Size(), tint});
    }
    if (swapped) return {swapped, nullptr, false, vertices, shown.mesh->indices};
    return {shown.region->texture.get(), shown.material, shown.ownMaterial, vertices, shown.mesh->indices};
}
