#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/singletons/scene_singleton.h"

class Sprite;
class Texture;

/// The textures loaded while the game runs, shared by path and writability and counted by their users. A slow sweep
/// drops those that nobody uses any more, one a frame, so a picture that is let go and soon asked for again is not
/// loaded twice. The cache reads nothing itself: the program installs a loader.
class DynamicAssetManager : public SceneSingleton<DynamicAssetManager> {
public:
    /// (path, non-readable) to a texture, or none.
    using TextureLoader = std::function<std::shared_ptr<Texture>(const std::string& path, bool nonReadable)>;
    /// A path to the bytes of a PNG or JPEG. Used only while no texture loader is installed.
    using BytesLoader = std::function<std::string(const std::string& path)>;

    /// One cached texture and its users.
    struct TextureInfo {
        int Count() const { return count; }
        void SetCount(int value) { count = std::max(value, 0); }
        /// Drops the texture when nobody uses it, or anyway with `force`.
        void Dispose(bool force);
        /// Waits a frame first.
        Routine Dispose();

        /// None before the first load and after the sweep.
        std::shared_ptr<Texture> texture;
        /// As asked at the first fetch.
        bool writeable = false;
        std::string path;
        /// Of the first user, for the status report.
        std::string gameObjectName;

    private:
        int count = 0;
    };

    static void Describe(Type<DynamicAssetManager>& type);

    /// Takes one reference on the texture of (path, writability), loading it when it is not cached. None, with an
    /// error logged, when no loader is installed or it fails; such a fetch takes no reference.
    std::shared_ptr<Texture> GetTexture(const std::string& path, bool textureWritable, const std::string& name);
    /// Gives one reference back. The texture stays until the sweep finds it unused.
    void RemoveTexture(const std::string& path, bool textureWritable);
    /// The live textures, their users and their memory.
    std::string LogStatusInfo() const;
    /// Hands back to the system what the released textures used.
    void DisposeDynamicAsset();
    /// For tests and tools: the entry of (path, writability), or none.
    const TextureInfo* Entry(const std::string& path, bool textureWritable) const;

    /// A 2x2 transparent sprite with its pivot at the bottom-left, made once for the whole run.
    static const std::shared_ptr<Sprite>& transparentSprite();

    static inline TextureLoader LoadTextureDelegate;
    static inline BytesLoader LoadTextureBytesDelegate;

    /// Logs the status report once a sweep.
    bool logDetails = false;
    bool isAutoCallEngineReleaseEnabled = true;

private:
    void Init() override;
    Routine CheckReference();
    /// Loads into the entry; false when the texture loader gives nothing.
    static bool Load(TextureInfo& entry);

    std::map<std::string, TextureInfo> mCached;
};
