/*
 * Keeps the picture on a node's drawing component in step with a path or an asset record. Each
 * check goes through LoadTexture, which fetches from the shared cache when the picture is missing,
 * stale or too small, and then applies it to whichever component the node has. The object holds at
 * most one cache reference at a time, recorded in held and given back on replacement or
 * destruction. Sprites are cut from the fetched texture, while rigs are overridden page by page
 * without touching their original materials.
 */
#include "foundation/textures/dynamic_asset.h"

#include "engine/core/logs.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_graphic.h"
#include "engine/rig/rig_renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "foundation/extensions/extensions.h"
#include "foundation/textures/dynamic_asset_manager.h"
#include "foundation/textures/set_texture_script.h"

namespace {

/// A texture no wider than this is taken for a stand-in, and fetched again at each check.
constexpr int SMALLEST_REAL_WIDTH = 32;
/// A mesh's material that already has the texture keeps it from this width on.
constexpr int SETTLED_MATERIAL_WIDTH = 128;

}  // namespace

void DynamicAsset::Describe(Type<DynamicAsset>& type) {
    type.Field("assetData", &DynamicAsset::assetData)
        .Field("spriteName", &DynamicAsset::_spriteName)
        .Field("targetPath", &DynamicAsset::targetPath)
        .Field("autoLoad", &DynamicAsset::autoLoad)
        .Field("textureWriteEnable", &DynamicAsset::textureWriteEnable)
        .Field("materialIndex", &DynamicAsset::materialIndex)
        .Field("isForceNoUpdate", &DynamicAsset::isForceNoUpdate)
        .Field("isAutoNativeSize", &DynamicAsset::isAutoNativeSize)
        .Field("isForPreView", &DynamicAsset::isForPreView)
        .Field("nameId", &DynamicAsset::nameId)
        .Watch("currentPath", &DynamicAsset::currentPath)
        .Watch("holdsReference", [](const DynamicAsset& asset) { return asset.held.has_value(); });
}

void DynamicAsset::OnCreate() {
    if (autoLoad && !isForPreView) LoadTexture(false);
}

void DynamicAsset::OnEnable() {
    // Called for their side effect: the first lookup that finds its component stores it in target,
    // and the later ones are then not tried. The order decides which component is served on a node
    // that has several.
    if (!mImage() && !mRawImage() && !mSpriteRender()) mMeshRenderer();
}

void DynamicAsset::OnStart() {
    if (autoLoad && !isForPreView) LoadTexture(false);
}

void DynamicAsset::OnFrame() {
    // Besides following changes of path, this is what retries a failed fetch. When nothing has
    // changed, LoadTexture skips the cache and only applies the texture again.
    if (autoLoad) LoadTexture(false);
}

void DynamicAsset::OnDestroy() {
    GiveBack();
}

// Finds the component once and keeps it in target. While target is set, asking for another type
// gives null from the cast even if the node has such a component, so the lookups agree on a single
// target.
template <class T>
T* DynamicAsset::Target() {
    if (target) return dynamic_cast<T*>(target.Get());
    T* found = Owner().Get<T>();
    if (found) target = found;
    return found;
}

UiImage* DynamicAsset::mImage() {
    return Target<UiImage>();
}

RawImage* DynamicAsset::mRawImage() {
    return Target<RawImage>();
}

SpriteRenderer* DynamicAsset::mSpriteRender() {
    return Target<SpriteRenderer>();
}

RigRenderer* DynamicAsset::mSkeleton() {
    return Target<RigRenderer>();
}

RigGraphic* DynamicAsset::mSkeletonGraphic() {
    return Target<RigGraphic>();
}

bool DynamicAsset::IsRig() const {
    return Owner().Get<RigRenderer>() != nullptr || Owner().Get<RigGraphic>() != nullptr;
}

MeshRenderer* DynamicAsset::mMeshRenderer() {
    return Target<MeshRenderer>();
}

SetTextureScript* DynamicAsset::mScript() {
    return Target<SetTextureScript>();
}

void DynamicAsset::SetDynamicAssetData(std::shared_ptr<DynamicAssetData> data) {
    // Cleared while the old record is still in place, because SetSpriteName does nothing without
    // one. It also empties the shown sprite, so that Apply fills it again even under
    // isForceNoUpdate. If there was no record before, the sprite name is kept.
    if (data != assetData) SetSpriteName("");
    assetData = std::move(data);
    if (assetData && !assetData->path.empty()) LoadTexture(true);
}

void DynamicAsset::SetSpriteName(std::string name) {
    // Without a record the name is not even stored, so the record has to be set first.
    if (!assetData) return;
    _spriteName = std::move(name);
    std::shared_ptr<Sprite> sprite = _spriteName.empty() ? nullptr : CreateSprite(false);
    if (UiImage* image = mImage()) {
        image->sprite = std::move(sprite);
    } else if (SpriteRenderer* renderer = mSpriteRender()) {
        renderer->sprite = std::move(sprite);
    }
}

Rect DynamicAsset::rect() const {
    const SpriteInfo* info = assetData && !_spriteName.empty() ? assetData->GetSpriteInfo(_spriteName) : nullptr;
    return info ? info->rect : Rect{};
}

Vec2 DynamicAsset::pivot() const {
    const SpriteInfo* info = assetData && !_spriteName.empty() ? assetData->GetSpriteInfo(_spriteName) : nullptr;
    // With no sprite info the pivot falls back to the centre, 0.5 on both axes.
    return info ? info->pivot : Vec2(0.5f);
}

Vec2 DynamicAsset::offset() const {
    return assetData && assetData->trimInfo ? assetData->trimInfo->GetCenterOffset() : Vec2(0);
}

void DynamicAsset::LoadTexture(bool forceLoad) {
    const bool pathMissing = targetPath.empty();
    const bool recordMissing = !HasRecord();
    if (pathMissing && recordMissing) return;
    const bool stale = mTexture == Texture::White() || !mTexture || (!recordMissing && currentPath != assetData->path);
    const bool tooSmall = mTexture && mTexture->Width() <= SMALLEST_REAL_WIDTH;
    // targetPath is compared only when there is no record, since LoadImage prefers the record's
    // path. Comparing it regardless would fetch at every check whenever the two differ. Without a
    // record, currentPath "a" and targetPath "b" cause a fetch; once both are "b", a texture 33
    // wide is left alone and one 32 wide is fetched again.
    if (forceLoad || stale || tooSmall || (recordMissing && currentPath != targetPath)) {
        LoadImage(!recordMissing, !pathMissing, false);
    }
    // A fetch that failed leaves the target as it was; the next check tries again.
    if (mTexture) Apply(forceLoad);
}

void DynamicAsset::LoadImage(bool isAssetReady, bool isPathReady, bool /*isForceReload*/) {
    std::string path;
    if (isAssetReady) {
        // Returns before anything is given back, so the previous texture and its reference stay.
        if (assetData->path.empty()) return logs::Error("Missing Path: {}", assetData->Name());
        path = assetData->path;
    } else if (isPathReady) {
        path = targetPath;
    } else {
        return;
    }
    // While the game quits there is no cache.
    DynamicAssetManager* cache = DynamicAssetManager::Instance();
    if (!cache) return;
    // Taken before the old one is given back, so that a picture loaded again is not dropped in between.
    std::shared_ptr<Texture> fetched =
        cache->GetTexture(path, textureWriteEnable, Extensions::GetHierarchyPath(Owner()));
    GiveBack();
    currentPath = std::move(path);
    mTexture = std::move(fetched);
    // The key is stored as it was used for the fetch, because textureWriteEnable may change before
    // the reference is returned. A null texture records nothing, so there is nothing to return for
    // it.
    if (mTexture) held.emplace(currentPath, textureWriteEnable);
}

void DynamicAsset::GiveBack() {
    if (!held) return;
    if (DynamicAssetManager* cache = DynamicAssetManager::Instance()) cache->RemoveTexture(held->first, held->second);
    // Cleared even when the cache is gone, so a second call does nothing and one fetch is not
    // returned twice.
    held.reset();
}

std::shared_ptr<Sprite> DynamicAsset::CreateSprite(bool forceReload) {
    if (!HasRecord()) {
        if (!mTexture) return nullptr;
        // Apply may ask for this every frame, so the sprite of the whole texture is kept and
        // rebuilt only when forced or when the texture is a different one.
        if (forceReload || !wholeSprite || wholeSprite->texture != mTexture)
            wholeSprite = Sprite::FromTexture(mTexture);
        return wholeSprite;
    }
    if (SpriteInfo* info = assetData->GetSpriteInfo(_spriteName)) return info->CreateSprite(mTexture, forceReload);
    logs::Info("ERROR: Not sprite info set for this with name:{}", _spriteName);
    return nullptr;
}

void DynamicAsset::Apply(bool forceLoad) {
    if (UiImage* image = mImage()) {
        // With isForceNoUpdate a sprite that is already there stays, and only an empty image is
        // filled. The raw image and the sprite renderer below follow the same rule.
        if (!image->sprite || !isForceNoUpdate) image->sprite = CreateSprite(forceLoad);
        if (isAutoNativeSize && image->sprite) image->SetNativeSize();
    } else if (RawImage* raw = mRawImage()) {
        if (!raw->texture || !isForceNoUpdate) raw->texture = mTexture;
        if (isAutoNativeSize) raw->SetNativeSize();
    } else if (SpriteRenderer* renderer = mSpriteRender()) {
        if (!renderer->sprite || !isForceNoUpdate) renderer->sprite = CreateSprite(forceLoad);
    } else if (RigRenderer* rig = mSkeleton()) {
        OverrideRigPage(*rig);
    } else if (RigGraphic* graphic = mSkeletonGraphic()) {
        OverrideRigPage(*graphic);
    } else if (MeshRenderer* mesh = mMeshRenderer()) {
        // A renderer has the one material, which its clones share.
        Material* material = materialIndex == 0 ? mesh->material.get() : nullptr;
        // Any materialIndex other than 0 ends here and leaves the mesh unchanged.
        if (!material) return;
        const auto& shown = material->texture;
        // The same texture at 128 wide or more ends the work here; at 127 it is set again on each
        // call.
        if (shown && shown == mTexture && shown->Width() >= SETTLED_MATERIAL_WIDTH) return;
        material->Set(nameId, mTexture);
    } else if (SetTextureScript* script = mScript()) {
        if (Material* material = script->GetMaterial(materialIndex)) material->Set(nameId, mTexture);
    }
}

namespace {

Rig* RigOf(const RigRenderer& renderer) {
    // The rig named by the renderer itself wins over one found among the parents.
    return renderer.rig ? renderer.rig.Get() : renderer.Owner().GetInParents<Rig>();
}

}  // namespace

const Material* DynamicAsset::OriginalPage(const Rig* rig) {
    if (materialIndex < 0) {
        logs::Error("Please set the right material index.");
        return nullptr;
    }
    if (!rig || !rig->Data()) {
        logs::Error("No rig data is set for {}", Extensions::GetHierarchyPath(Owner()));
        return nullptr;
    }
    // The page is looked up once and then kept, so materialIndex selects a page only while
    // mOriginalMat is empty; ChangeRigSkeleton empties it. The pointer returned is kept alive by
    // that member.
    if (!mOriginalMat) {
        const std::vector<std::shared_ptr<Material>> pages = rig->Data()->AtlasMaterials();
        if (pages.empty()) {
            logs::Error("Not atlas, error file need be fixed");
            return nullptr;
        }
        // With 2 pages, indices 0 and 1 pass and 2 is refused. Negative ones were turned away
        // above, which is why the cast below cannot wrap.
        if (materialIndex >= std::ssize(pages)) {
            logs::Error("Please fixed atlas file config, using materials larger than atlas have");
            logs::Error("material with index {} could not be found.", materialIndex);
            return nullptr;
        }
        mOriginalMat = pages[static_cast<size_t>(materialIndex)];
    }
    return mOriginalMat.get();
}

void DynamicAsset::OverrideRigPage(RigRenderer& renderer) {
    const Material* original = OriginalPage(RigOf(renderer));
    if (!original) return;
    // Keyed by the original material's address. The lookup adds an empty entry the first time, and
    // assigning through this reference fills it in place.
    std::shared_ptr<Material>& copy = renderer.materialOverrides[original];
    const auto shows = [&](const Material& material) {
        // The main texture has a member of its own in the material, while others are found by
        // name. If the name is not set there, the copy counts as not showing the picture and is
        // made anew.
        const auto* own = nameId == "_MainTex" ? &material.texture : material.Get<std::shared_ptr<Texture>>(nameId);
        return own && *own == mTexture;
    };
    // A new copy only for a new picture: the check runs every frame.
    if (copy && shows(*copy)) return;
    copy = std::make_shared<Material>(*original);
    copy->Set(nameId, mTexture);
}

void DynamicAsset::OverrideRigPage(RigGraphic& graphic) {
    // A canvas draws a rig's pages with their textures alone: there is no material to set another texture of.
    const Material* original = OriginalPage(&graphic.GetRig());
    // The override is keyed by the original page's texture, so a page without one, or a nameId
    // other than "_MainTex", leaves the graphic as it is.
    if (original && original->texture && nameId == "_MainTex")
        graphic.pageOverrides[original->texture.get()] = mTexture;
}

void DynamicAsset::ChangeRigSkeleton(std::shared_ptr<RigData> data, std::shared_ptr<DynamicAssetData> record) {
    RigRenderer* renderer = mSkeleton();
    Rig* rig = renderer ? RigOf(*renderer) : nullptr;
    if (!rig) return;
    // Must come before mOriginalMat is cleared, since its address is the key of the entry.
    // Clearing it then makes the next OriginalPage choose from the new data instead of the old
    // rig's page.
    if (mOriginalMat) renderer->materialOverrides.erase(mOriginalMat.get());
    mOriginalMat = nullptr;
    rig->SetData(std::move(data));
    // Nothing is fetched here. The next LoadTexture sees that currentPath differs from the new
    // record's path and loads the picture then.
    assetData = std::move(record);
}
