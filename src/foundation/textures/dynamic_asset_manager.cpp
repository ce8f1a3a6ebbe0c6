/*
 * Keeps a table of textures, one entry for each pair of path and writability, with a use count.
 * `GetTexture` fills an entry through the installed loader and raises its count, `RemoveTexture`
 * lowers it, and the routine started in `Init` later empties the entries whose count is zero. Each
 * successful fetch therefore needs one `RemoveTexture` with the same path and writability. Entries
 * are emptied but not erased, and the sweep depends on that.
 */
#include "foundation/textures/dynamic_asset_manager.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

/// A texture no wider than this is the stand-in of a picture that did not decode.
constexpr int PLACEHOLDER_WIDTH = 2;
constexpr double BYTES_PER_MB = 1024.0 * 1024.0;

// "ui/a" gives "ui/a_True" or "ui/a_False", so the two variants are loaded and counted apart.
std::string CacheKey(const std::string& path, bool writable) {
    return path + "_" + (writable ? "True" : "False");
}

// Its width is just what `GetTexture` tests for, so the next fetch tries the picture again.
std::shared_ptr<Texture> Placeholder() {
    return std::make_shared<Texture>(Image(PLACEHOLDER_WIDTH, PLACEHOLDER_WIDTH), Sampling{.mipmaps = false});
}

/// A writable texture keeps its pixels; any other keeps only the file and decodes it when it is drawn.
std::shared_ptr<Texture> Decoded(std::string bytes, bool writable) {
    if (!writable) return Texture::FromFile(std::move(bytes));
    std::optional<Image> pixels = Image::Decode(bytes);
    return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

// Reckons full-size pixels without mip levels, even for a texture that so far holds only its file.
double MegabytesOf(const Texture& texture) {
    return static_cast<double>(texture.Width()) * texture.Height() * sizeof(Pixel) / BYTES_PER_MB;
}

}  // namespace

// Only the table's own pointer is dropped; whoever still holds the texture keeps it alive.
void DynamicAssetManager::TextureInfo::Dispose(bool force) {
    if (count == 0 || force) texture = nullptr;
}

// The count is tested after the wait, so a fetch made in that frame still saves the texture.
Routine DynamicAssetManager::TextureInfo::Dispose() {
    co_await NextFrame();
    Dispose(false);
}

void DynamicAssetManager::Describe(Type<DynamicAssetManager>& type) {
    type.Field("logDetails", &DynamicAssetManager::logDetails)
        .Field("isAutoCallEngineReleaseEnabled", &DynamicAssetManager::isAutoCallEngineReleaseEnabled)
        .Watch("textures", [](const DynamicAssetManager& manager) {
            return static_cast<int>(std::ranges::count_if(
                manager.mCached, [](const auto& cached) { return cached.second.texture != nullptr; }));
        });
}

void DynamicAssetManager::Init() {
    StartRoutine(CheckReference());
}

std::shared_ptr<Texture> DynamicAssetManager::GetTexture(const std::string& path, bool textureWritable,
                                                         const std::string& name) {
    try {
        if (!LoadTextureDelegate && !LoadTextureBytesDelegate)
            throw std::runtime_error("LoadTextureDelegate not set yet!");
        const std::string key = CacheKey(path, textureWritable);
        auto cached = mCached.find(key);
        // A new entry is built aside and joins the table only after a successful load, so a failed
        // path leaves nothing behind.
        TextureInfo fresh;
        fresh.writeable = textureWritable;
        fresh.path = path;
        fresh.gameObjectName = name;
        TextureInfo& entry = cached == mCached.end() ? fresh : cached->second;
        if (!entry.texture || entry.texture->Width() <= PLACEHOLDER_WIDTH) {
            if (!Load(entry)) throw std::runtime_error("load failed: " + path);
        }
        // Must come before the move below: for a new path `entry` is `fresh` itself, and the count
        // has to travel with it.
        entry.SetCount(entry.Count() + 1);
        if (cached == mCached.end()) cached = mCached.emplace(key, std::move(fresh)).first;
        return cached->second.texture;
    } catch (const std::exception& error) {
        logs::Error("Load Faild:{}\n{}", path, error.what());
        return nullptr;
    }
}

bool DynamicAssetManager::Load(TextureInfo& entry) {
    if (LoadTextureDelegate) {
        // A live placeholder stays: this loader had its chance.
        if (!entry.texture) entry.texture = LoadTextureDelegate(entry.path, !entry.writeable);
        if (!entry.texture) return false;
    } else {
        std::shared_ptr<Texture> decoded = Decoded(LoadTextureBytesDelegate(entry.path), entry.writeable);
        // Bytes that do not decode still count as a success: the caller gets a placeholder and
        // holds a reference on it. When a later try decodes, the entry takes the real texture,
        // while earlier users keep the placeholder they were given.
        if (decoded) {
            entry.texture = std::move(decoded);
        } else if (!entry.texture) {
            entry.texture = Placeholder();
        }
    }
    // The last part of the path: "ui/icons/a" is named "a".
    entry.texture->SetName(text::Split(entry.path, "/").back());
    return true;
}

// The count stops at zero, and the entry stays findable after the sweep has emptied it.
void DynamicAssetManager::RemoveTexture(const std::string& path, bool textureWritable) {
    if (path.empty()) return;
    const std::string key = CacheKey(path, textureWritable);
    const auto cached = mCached.find(key);
    if (cached == mCached.end()) return logs::Warning("not find: {}", key);
    cached->second.SetCount(cached->second.Count() - 1);
}

const DynamicAssetManager::TextureInfo* DynamicAssetManager::Entry(const std::string& path,
                                                                   bool textureWritable) const {
    const auto cached = mCached.find(CacheKey(path, textureWritable));
    return cached == mCached.end() ? nullptr : &cached->second;
}

// One pass takes two seconds plus a frame for each entry, emptied ones included: with 120 entries
// at 60 frames a second, about four seconds.
Routine DynamicAssetManager::CheckReference() {
    // The routine itself ends with its node's activation.
    while (IsEnabled()) {
        if (logDetails) logs::Info("{}", LogStatusInfo());
        co_await Seconds(1);
        std::vector<std::string> keys;
        // Fetches may add entries while the loop below waits; those are left for the next pass.
        for (const auto& cached : mCached) keys.push_back(cached.first);
        // `at` finds each key because nothing is erased from the table. The waiting `Dispose` also
        // needs its entry to stay in place, which a `std::map` guarantees when others are added.
        for (const std::string& key : keys) co_await mCached.at(key).Dispose();
        co_await Seconds(1);
        // The flag governs only the return of heap memory; unused textures are dropped either way.
        if (isAutoCallEngineReleaseEnabled) DisposeDynamicAsset();
    }
}

void DynamicAssetManager::DisposeDynamicAsset() {
    // Textures are freed with their last user; what is left to do is to give the freed heap back.
    malloc_trim(0);
}

std::string DynamicAssetManager::LogStatusInfo() const {
    std::string lines;
    int live = 0;
    double megabytes = 0;
    for (const auto& [key, entry] : mCached) {
        if (!entry.texture) continue;
        const double size = MegabytesOf(*entry.texture);
        lines += fmt::format(
            "References: {0} <-- <color=green>{4:.1f}MB {1:<60}</color> writable: {2:<10}   GO: "
            "<color=green>{3}</color>\n",
            entry.Count(), entry.path, entry.writeable ? "True" : "False", entry.gameObjectName, size);
        ++live;
        megabytes += size;
    }
    // The heap in use by the whole process, not by textures alone.
    const double allocated = static_cast<double>(mallinfo2().uordblks) / BYTES_PER_MB;
    std::string report = fmt::format("Total Textures: {0}  <color=red>Memories: {1:.1f}MB/{2:.1f}MB</color>\n{3}", live,
                                     megabytes, allocated, lines);
    std::ranges::replace(report, '\\', '/');
    return report;
}

// Made outside the table, so no count applies to it and the sweep does not reach it.
const std::shared_ptr<Sprite>& DynamicAssetManager::transparentSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {
        auto texture = std::make_shared<Texture>(Image(2, 2, {255, 255, 255, 0}), Sampling{.mipmaps = false});
        auto made = Sprite::FromTexture(std::move(texture), Rect{0, 0, 2, 2}, Vec2(0));
        made->SetName("transparentSprite");
        return made;
    }();
    return sprite;
}
