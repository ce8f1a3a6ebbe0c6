/*
 * Turns a picture's address into the path of a file in the host's disk cache and decodes that
 * file. Each call that finds the file reads it anew; only the key is remembered. A missing,
 * unreadable or broken file gives a null texture, so callers have to cope with null.
 */
#include "promotion/native_cached_file.h"

#include <unordered_map>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "foundation/crypt/crypt_utils.h"
#include "promotion/promote_manager.h"

namespace MoreGame {

namespace {

/// The host names each file after its key with this ending.
constexpr const char* FILE_ENDING = ".1";

/// Address to key, filled as addresses are asked for. Main thread only.
std::unordered_map<std::string, std::string>& Keys() {
    static std::unordered_map<std::string, std::string> keys;
    return keys;
}

}  // namespace

std::string NativeCachedFile::PICASSO_ROOT() {
    return folders::Cache().string() + "/cache/picasso-cache/";
}

std::string NativeCachedFile::GetPicassoKey(const std::string& url) {
    return text::Lower(CryptUtils::Md5(url));
}

std::shared_ptr<Texture> NativeCachedFile::GetPicassoTexture(const std::string& url) {
    if (url.empty()) return nullptr;
    // Adds an empty key for a new address, filled on the next line, so the MD5 is worked out once
    // per address.
    auto [known, isNew] = Keys().try_emplace(url);
    if (isNew) known->second = GetPicassoKey(url);
    const Path file = PICASSO_ROOT() + known->second + FILE_ENDING;
    if (!files::Exists(file)) {
        logs::Info("File not in picasso cache: {}", url);
        return nullptr;
    }
    try {
        if (auto bytes = files::Read(file)) {
            if (auto texture = Texture::FromFile(std::move(*bytes))) return texture;
        }
        // Reached when the read gave no bytes or the bytes gave no picture; an exception goes to
        // the handler below instead.
        PromoteManager::LogError("Cannot read the cached picture of " + url);
    } catch (const std::exception& error) {
        PromoteManager::LogError(error);
    }
    return nullptr;
}

}  // namespace MoreGame
