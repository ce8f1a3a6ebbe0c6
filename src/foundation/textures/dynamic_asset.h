#pragma once

#include "engine/scene/component.h"
#include "foundation/textures/dynamic_asset_data.h"

class Material;
class MeshRenderer;
class RawImage;
class RigData;
class RigGraphic;
class RigRenderer;
class Rig;
class SetTextureScript;
class SpriteRenderer;
class UiImage;

/// Shows a picture that is loaded while the game runs, on whatever draws its node: a canvas image or raw image, a
/// sprite renderer, one atlas page of a rig renderer, a mesh renderer's material, or a `SetTextureScript`. The picture
/// is an image record's, or else the one at `targetPath`; the texture comes from the `DynamicAssetManager`, which needs
/// a loader installed. The component holds at most one reference on it, and gives that back when the path changes or it
/// is destroyed.
class DynamicAsset : public Component {
public:
    static void Describe(Type<DynamicAsset>& type);

    const std::shared_ptr<DynamicAssetData>& dynamicAssetData() const { return assetData; }
    /// Another record clears the sprite name and loads the new picture.
    void SetDynamicAssetData(std::shared_ptr<DynamicAssetData> data);
    const std::string& spriteName() const { return _spriteName; }
    /// Ignored without a record; shows that sprite of the record on a canvas image or sprite renderer.
    void SetSpriteName(std::string name);

    /// Of the shown sprite record, in pixels; zero without one.
    Rect rect() const;
    Vec2 pivot() const;
    /// Of the trimmed picture from the middle of the untrimmed one, in pixels.
    Vec2 offset() const;
    const std::shared_ptr<Texture>& mainTexture() const { return mTexture; }

    // What draws the node: the first found, which then stays the target.
    UiImage* mImage();
    RawImage* mRawImage();
    SpriteRenderer* mSpriteRender();
    /// Draws the picture in place of the rig's atlas page `materialIndex`, for this renderer alone.
    RigRenderer* mSkeleton();
    /// The same on a canvas.
    RigGraphic* mSkeletonGraphic();
    MeshRenderer* mMeshRenderer();
    SetTextureScript* mScript();

    /// Loads when needed, then gives the picture to the target.
    void LoadTexture(bool forceLoad);
    /// Takes the record's path, else `targetPath`, and fetches its texture.
    void LoadImage(bool isAssetReady, bool isPathReady, bool isForceReload);
    /// The record's sprite of `spriteName`, or without a record the whole texture.
    std::shared_ptr<Sprite> CreateSprite(bool forceReload);
    bool IsRig() const;
    /// Gives the rig other data, and takes the record without loading it.
    void ChangeRigSkeleton(std::shared_ptr<RigData> data, std::shared_ptr<DynamicAssetData> record);

    std::shared_ptr<DynamicAssetData> assetData;
    /// Loads at once and checks the picture every frame.
    bool autoLoad = true;
    bool textureWriteEnable = false;
    /// Of a mesh renderer, which has only the one, or of a `SetTextureScript`.
    int materialIndex = -1;
    /// Keeps a picture that the target already shows.
    bool isForceNoUpdate = false;
    /// Gives a canvas target the picture's size.
    bool isAutoNativeSize = false;
    /// Loads only at the first per-frame check.
    bool isForPreView = false;
    /// The material texture that receives the picture.
    std::string nameId = "_MainTex";
    /// Used when there is no record, or its path is ".bytes".
    std::string targetPath;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    template <class T>
    T* Target();
    bool HasRecord() const { return assetData && assetData->path != ".bytes"; }
    void GiveBack();
    void Apply(bool forceLoad);
    /// The rig's atlas page `materialIndex`; none, logged, when there is no such page.
    const Material* OriginalPage(const Rig* rig);
    void OverrideRigPage(RigRenderer& renderer);
    void OverrideRigPage(RigGraphic& graphic);

    std::string _spriteName;
    Ref<Component> target;
    /// The path of the picture shown.
    std::string currentPath;
    std::shared_ptr<Texture> mTexture;
    /// The rig's page material that the picture replaces.
    std::shared_ptr<Material> mOriginalMat;
    /// Of the whole texture, for a target without a record.
    std::shared_ptr<Sprite> wholeSprite;
    /// The reference held, when there is one: the path and writability that it was taken with.
    std::optional<std::pair<std::string, bool>> held;
};
