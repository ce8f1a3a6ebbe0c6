/*
 * Replaces chosen entries of a figure's skin with remapped clones that show a run-time picture,
 * inside a skin copy owned by the component. Both single-slot swaps go through Reach, which
 * readies the rig, the source material and the copy, then through MakeMaterial and Dress.
 * m_slotDict holds the latest material by slot, m_AttachmentDict the replaced entries by slot
 * index and attachment name, and cachedPaths the textures to give back to the run-time cache.
 * Undress reads all three to undo a slot, and ChangeSkin uses the replaced entries to carry swaps
 * into another skin.
 */
#include "shell/rig/rig_attachment_change2.h"

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_renderer.h"
#include "foundation/textures/dynamic_asset_data.h"
#include "foundation/textures/dynamic_asset_manager.h"
#include "shell/rig/rig_attachment_change.h"

namespace {

/// A region at most this wide is a placeholder, and the picture that replaces it brings its own size.
constexpr float PLACEHOLDER_WIDTH = 16;
/// World units to a pixel of the picture.
constexpr float PICTURE_SCALE = 0.01f;
// Takes the place of the source material's shader for a picture whose colours are already
// multiplied by alpha.
constexpr const char* PMA_SHADER = "Rig/Sprite";

}  // namespace

void RigAttachmentChange2::Describe(Type<RigAttachmentChange2>& type) {
    type.Field("skeleton", &RigAttachmentChange2::skeleton)
        .Watch("customSkin", &RigAttachmentChange2::customSkin)
        .Watch("dressed", &RigAttachmentChange2::Dressed);
}

void RigAttachmentChange2::OnCreate() {
    TextureNone = assets::Load<Texture>(RigAttachmentChange::TEXTURE_NONE);
}

// ReleaseCached erases the entry it is given, so the loop ends. The name passed is a view of the
// very key being erased, which works because ReleaseCached reads it before the erase and not
// after.
void RigAttachmentChange2::OnDestroy() {
    while (!cachedPaths.empty()) ReleaseCached(cachedPaths.begin()->first);
}

std::vector<std::string> RigAttachmentChange2::Dressed() const {
    std::vector<std::string> slots;
    for (const auto& [slot, material] : m_slotDict) slots.push_back(slot);
    return slots;
}

void RigAttachmentChange2::ChangeTexture(Rig* sk, const std::vector<std::string>& slotNames,
                                         const std::vector<std::shared_ptr<Sprite>>& sprites) {
    if (sprites.size() < slotNames.size()) throw std::invalid_argument("a slot has no sprite");
    for (size_t index = 0; index < slotNames.size(); ++index) {
        const auto& sprite = sprites[index];
        // A null sprite becomes a null texture, which undresses the slot if it is dressed.
        ChangeTexture(sk, slotNames[index], sprite ? sprite->CutOut() : nullptr, StencilCompare::Always, 0, false);
    }
}

// Even when the slot turns out to be missing, the call may already have adopted the rig, taken the
// source material and copied the skin.
Rig* RigAttachmentChange2::Reach(Rig* sk, std::string_view slotName) {
    if (!skeleton && sk) skeleton = *sk;
    if (!skeleton || !skeleton->Data()) return nullptr;
    Rig& figure = *skeleton;
    // The first atlas page's material is taken once and serves as the pattern for the swaps'
    // materials.
    if (!sourceMaterial) {
        const auto pages = figure.Data()->AtlasMaterials();
        if (!pages.empty()) sourceMaterial = pages.front();
    }
    // The figure may have come to wear another skin or copy since the last swap. The numbers then
    // differ, and a new copy is made so that the swap does not land in a skin that this component
    // does not own.
    if (!customSkin || figure.SkinCopy() != customSkin) customSkin = figure.CopySkin();
    return figure.Model().FindSlot(slotName) < 0 ? nullptr : &figure;
}

void RigAttachmentChange2::ChangeTexture(Rig* sk, std::string_view slotName, std::shared_ptr<Texture> texture,
                                         StencilCompare maskFunction, int SlotIndex, bool isUsePMA) {
    Rig* figure = Reach(sk, slotName);
    if (!figure) return;
    if (!texture) {
        texture = TextureNone;
        // Undoing needs a recorded swap. Without one the slot is dressed in TextureNone instead,
        // or left alone when that picture is missing too.
        if (m_slotDict.contains(slotName)) return Undress(*figure, slotName);
        if (!texture) return;
    }
    // The rig's pages are drawn by the standard shader, which is the unlit sprite shader.
    const bool usePMA = isUsePMA && (!sourceMaterial || !sourceMaterial->shader);
    // The slot may hold a cached picture from ChangeTexture2, which the new texture replaces.
    ReleaseCached(slotName);
    Dress(*figure, slotName, SlotIndex, {.sprite = Sprite::FromTexture(texture)},
          MakeMaterial(texture, maskFunction, usePMA), maskFunction, false);
}

void RigAttachmentChange2::ChangeTexture2(Rig* sk, std::string_view slotName, const DynamicAssetData& data,
                                          StencilCompare maskFunction, int SlotIndex) {
    Rig* figure = Reach(sk, slotName);
    if (!figure) return;
    const std::shared_ptr<Texture> texture = DynamicAssetManager::Instance()->GetTexture(data.path, false, "");
    // A picture that cannot be had ends the call before anything is released, so the slot keeps
    // what it wears.
    if (!texture) return;
    ReleaseCached(slotName);
    // The path is kept so that ReleaseCached can give the texture back when the slot is swapped
    // again or undressed, or when the component is destroyed.
    cachedPaths.insert_or_assign(std::string(slotName), data.path);

    // Without valid trim data the offset stays zero and the whole image is the texture itself.
    AtlasRegion region{.sprite = Sprite::FromTexture(texture), .originalSize = texture->Size()};
    if (data.IsTrimValid()) {
        region.offset = data.trimInfo->trimRect.Min();
        region.originalSize = Vec2(data.trimInfo->originWidth, data.trimInfo->originHeight);
    }
    Dress(*figure, slotName, SlotIndex, region, MakeMaterial(texture, maskFunction, false), maskFunction,
          data.IsTrimValid());
}

std::shared_ptr<Material> RigAttachmentChange2::MakeMaterial(const std::shared_ptr<Texture>& texture,
                                                             StencilCompare maskFunction, bool usePMA) const {
    // The source material is copied, not altered, because the rig's pages are drawn with it.
    auto material = sourceMaterial ? std::make_shared<Material>(*sourceMaterial) : std::make_shared<Material>();
    if (usePMA) {
        material->shader = assets::Load<Shader>(PMA_SHADER);
        material->Set("_ALPHAPREMULTIPLY_ON", 1.f);
    }
    material->stencil.compare = maskFunction;
    material->texture = texture;
    return material;
}

void RigAttachmentChange2::Dress(Rig& figure, std::string_view slotName, int SlotIndex, const AtlasRegion& region,
                                 const std::shared_ptr<Material>& material, StencilCompare maskFunction,
                                 bool useTrimmedSize) {
    const std::vector<std::string> entries = figure.SkinEntries(slotName);
    // SlotIndex counts from zero among the slot's skin entries: with two entries, 0 and 1 are
    // valid, while -1 and 2 are logged and change nothing.
    if (SlotIndex < 0 || SlotIndex >= std::ssize(entries)) {
        logs::Warning("Not attachment found for slot: {}", slotName);
        return;
    }
    const std::string& name = entries[SlotIndex];
    const RigAttachment old = *figure.SkinAttachment(slotName, name);

    // The figure's pages are drawn in its renderer's material, so that is where its own masking goes.
    if (RigRenderer* own = figure.Owner().Get<RigRenderer>()) own->OwnMaterial().stencil.compare = maskFunction;

    // The width test picks the size: a region 16 wide takes the picture's size, and one 17 wide
    // keeps its own. A trimmed picture is placed by its trim data whatever the width.
    RigAttachment replacement =
        GetRemappedClone(old, region, true, old.region->size.x > PLACEHOLDER_WIDTH, PICTURE_SCALE, useTrimmedSize);
    replacement.material = material;
    figure.SetSkinAttachment(slotName, name, replacement);
    // This resets the whole figure, not just the slot that was swapped.
    figure.ResetToSetupPose();

    m_slotDict.insert_or_assign(std::string(slotName), material);
    // The latest mask holds for the whole figure. Dressing one slot with Always, as the list form
    // does, also unmasks the slots that were dressed with another comparison before.
    for (const auto& [slot, dressed] : m_slotDict) dressed->stencil.compare = maskFunction;
    m_AttachmentDict.insert_or_assign(SkinEntry{figure.SlotIndex(slotName), name},
                                      Swap{std::string(slotName), std::move(replacement)});
}

// The slot must be in m_slotDict, since erasing a failed find is undefined; ChangeTexture checks
// this before it calls.
void RigAttachmentChange2::Undress(Rig& figure, std::string_view slotName) {
    m_slotDict.erase(m_slotDict.find(slotName));
    ReleaseCached(slotName);
    // Every swapped entry of the slot gets back what the skin had, so that the setup attachment is the skin's own.
    const int slot = figure.SlotIndex(slotName);
    // Calls with different values of SlotIndex can have swapped several entries of one slot, so
    // the whole map is searched by slot index.
    std::erase_if(m_AttachmentDict, [&](const auto& swapped) {
        if (swapped.first.first != slot) return false;
        figure.RestoreSkinAttachment(slotName, swapped.first.second);
        return true;
    });
    const RigSlot& setup = figure.Model().slots[slot];
    figure.SetAttachment(slotName, setup.setupAttachment < 0 ? "" : setup.attachments[setup.setupAttachment]);
}

void RigAttachmentChange2::ReleaseCached(std::string_view slotName) {
    const auto cached = cachedPaths.find(slotName);
    if (cached == cachedPaths.end()) return;
    // The cache may be gone already, for instance during shutdown; the path is forgotten all the
    // same.
    if (DynamicAssetManager* cache = DynamicAssetManager::Instance()) cache->RemoveTexture(cached->second, false);
    cachedPaths.erase(cached);
}

void RigAttachmentChange2::ChangeSkin(Rig* sk, std::string_view skinName, bool keepChanged, bool cloneMeshesAsLinked) {
    if (!skeleton && sk) skeleton = *sk;
    if (!skeleton || !skeleton->Data()) return;
    Rig& figure = *skeleton;
    // An unknown skin name is refused before anything changes.
    if (!figure.HasSkin(skinName)) {
        logs::Warning("{} has no skin {}", figure.Data()->Name(), skinName);
        return;
    }
    // The pointers refer to keys of m_AttachmentDict, which stay valid because the map is not
    // changed before the function ends.
    std::vector<std::pair<const SkinEntry*, RigAttachment>> carried;
    // The swaps live in the component's own copy, so there is nothing to carry when the figure
    // wears something else.
    if (keepChanged && figure.SkinCopy() && figure.SkinCopy() == customSkin) {
        for (const auto& [entry, swap] : m_AttachmentDict) {
            const std::optional<RigAttachment> worn = figure.SkinAttachment(swap.slot, entry.second);
            // An entry that no longer shows the swap's region has been changed since, and is not
            // carried over.
            if (!worn || worn->region != swap.replacement.region) continue;
            carried.emplace_back(&entry, cloneMeshesAsLinked ? *worn : worn->Copy());
        }
    }
    // The worn attachments had to be read before this, since it replaces the skin they come from.
    // The new skin is then copied before the swaps go in, so that the rig's shared skin stays
    // unchanged.
    figure.SetSkin(skinName);
    if (!carried.empty()) customSkin = figure.CopySkin();
    for (auto& [entry, attachment] : carried) {
        figure.SetSkinAttachment(m_AttachmentDict.at(*entry).slot, entry->second, std::move(attachment));
    }
    figure.ResetToSetupPose();
}

RigAttachment RigAttachmentChange2::GetRemappedClone(const RigAttachment& o, const AtlasRegion& region,
                                                     bool cloneMeshAsLinked, bool useOriginalRegionSize, float scale,
                                                     bool useTrimedTextureOriginalSize) {
    // A mesh keeps its vertices and just changes its picture, so the size arguments have no effect
    // on it.
    if (!o.IsRegion()) {
        RigAttachment copy = cloneMeshAsLinked ? o : o.Copy();
        copy.region = region.sprite;
        return copy;
    }
    RigAttachment copy = o;
    copy.region = region.sprite;
    // Sizes are in the figure's pixels, PIXELS_PER_UNIT to a world unit.
    const float pixels = scale * PIXELS_PER_UNIT;
    const Vec2 middle = o.Area().Center();
    if (useTrimedTextureOriginalSize) {
        // The whole image is centred on the old middle and the kept part is placed within it. With
        // pixels at 1 and the middle at (0, 0), a 100 by 80 image whose kept 40 by 20 part lies at
        // (10, 30) gives the corner (-50 + 10, -40 + 30) = (-40, -10), and a rectangle reaching to
        // (0, 10).
        const Vec2 corner = middle - region.originalSize * pixels / 2.f + region.offset * pixels;
        copy.Reshape(Rect::FromCorners(corner, corner + region.sprite->size * pixels));
    } else if (!useOriginalRegionSize) {
        const Vec2 half = region.sprite->size * pixels / 2.f;
        copy.Reshape(Rect::FromCorners(middle - half, middle + half));
    }
    return copy;
}
