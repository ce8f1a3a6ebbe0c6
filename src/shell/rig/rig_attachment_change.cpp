/*
 * Swaps the picture of a figure's slot by putting an altered attachment into a private copy of its
 * skin, and puts the skin's own back on request. The list form of ChangeTexture cuts each sprite
 * out into a texture and passes it to the single form, which does the work. Two maps by slot name
 * remember a swap: m_slotDict holds its material, and dressedAttachments the attachment name to
 * restore.
 */
#include "shell/rig/rig_attachment_change.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_renderer.h"

void RigAttachmentChange::Describe(Type<RigAttachmentChange>& type) {
    type.Field("skeleton", &RigAttachmentChange::skeleton)
        .Field("render", &RigAttachmentChange::render)
        .Watch("dressed", &RigAttachmentChange::Dressed);
}

void RigAttachmentChange::OnCreate() {
    TextureNone = assets::Load<Texture>(TEXTURE_NONE);
}

std::vector<std::string> RigAttachmentChange::Dressed() const {
    std::vector<std::string> slots;
    for (const auto& [slot, material] : m_slotDict) slots.push_back(slot);
    return slots;
}

void RigAttachmentChange::ChangeTexture(Rig* sk, RigRenderer* rd, const std::vector<std::string>& slotNames,
                                        const std::vector<std::shared_ptr<Sprite>>& sprites) {
    // The check comes before the first swap, so a list that is too short leaves the figure as it
    // was. Surplus sprites are ignored.
    if (sprites.size() < slotNames.size()) throw std::invalid_argument("a slot has no sprite");
    for (size_t index = 0; index < slotNames.size(); ++index) {
        // A null sprite is passed on as a null texture, which undresses its slot.
        ChangeTexture(sk, rd, slotNames[index], sprites[index] ? sprites[index]->CutOut() : nullptr);
    }
}

void RigAttachmentChange::ChangeTexture(Rig* sk, RigRenderer* rd, std::string_view slotName,
                                        std::shared_ptr<Texture> texture) {
    if (!skeleton && sk) skeleton = *sk;
    if (!render && rd) render = *rd;
    if (!skeleton || !skeleton->Data() || skeleton->Model().FindSlot(slotName) < 0) return;
    Rig& figure = *skeleton;

    // Null on a dressed slot undoes the swap and returns. Null on an undressed slot goes on with
    // TextureNone and is recorded like any other swap, so a second null takes that picture off
    // again.
    if (!texture) {
        texture = TextureNone;
        if (const auto dressed = m_slotDict.find(slotName); dressed != m_slotDict.end()) {
            m_slotDict.erase(dressed);
            // The lookup needs no check: a dressing writes both maps together, so a slot found in
            // m_slotDict has its name here.
            const auto worn = dressedAttachments.find(slotName);
            figure.RestoreSkinAttachment(slotName, worn->second);
            dressedAttachments.erase(worn);
            const RigSlot& slot = figure.Model().slots[figure.SlotIndex(slotName)];
            // A negative setupAttachment means that the slot starts empty, and the empty name
            // clears it.
            figure.SetAttachment(slotName, slot.setupAttachment < 0 ? "" : slot.attachments[slot.setupAttachment]);
            return;
        }
    }
    if (const auto dressed = m_slotDict.find(slotName); dressed != m_slotDict.end()) m_slotDict.erase(dressed);

    const std::string shown(figure.Attachment(slotName));
    // A slot that shows nothing has no place or shape to lend to the picture, so it cannot be
    // dressed.
    std::optional<RigAttachment> old = shown.empty() ? std::nullopt : figure.SkinAttachment(slotName, shown);
    if (!old || !texture) return;

    // A region keeps its place and size; a mesh gets a copy of its own, since it was copied in the first place.
    RigAttachment dressed = old->IsRegion() ? *old : old->Copy();
    auto material = std::make_shared<Material>();
    material->texture = texture;
    dressed.region = Sprite::FromTexture(texture);
    dressed.material = material;
    // An existing copy is kept, as it may hold the swaps of other slots.
    if (!figure.SkinCopy()) figure.CopySkin();
    figure.SetSkinAttachment(slotName, shown, std::move(dressed));
    dressedAttachments.insert_or_assign(std::string(slotName), shown);
    m_slotDict.insert_or_assign(std::string(slotName), std::move(material));
}

void RigAttachmentChange::UpdateRenderQuene(int renderQueue) {
    // The dressed slots are drawn by the figure's own renderer, so they go where it goes.
    if (RigRenderer* own = Owner().Get<RigRenderer>()) own->sortingOrder = renderQueue;
}
