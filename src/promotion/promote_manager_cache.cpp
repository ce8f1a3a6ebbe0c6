/*
 * Keeps promoted pictures and videos on the device and turns the more-games data into display
 * models. A picture request goes through GetTexture, which reads a valid cached file or starts a
 * download; OnTextureFetched then saves the result as PNG and records its path in mCachedTextures,
 * the address-to-file map that InitDict loads and SaveDict stores in the preferences. Videos have
 * no such map: their path is computed from a hash of the address, so the hash must stay the same
 * between runs. The page methods at the end build on GetTexture and can therefore return models
 * without pictures while downloads are still under way.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/core/folders.h"
#include "engine/core/logs.h"
#include "engine/core/prefs.h"
#include "engine/core/rng.h"
#include "engine/core/text.h"
#include "engine/core/wallclock.h"
#include "engine/net/http_fetch.h"
#include "engine/render/texture.h"
#include "promotion/g.h"
#include "promotion/promote_manager.h"
#include "promotion/promote_requests.h"

namespace MoreGame {

namespace {

constexpr const char* IMAGE_FOLDER = "more_game";
constexpr const char* VIDEO_FOLDER = "more_game/video/";
/// A video file no longer than this is a broken one.
constexpr uintmax_t MAX_BROKEN_VIDEO_BYTES = 9;
/// A reply no longer than this is no video.
constexpr size_t MIN_VIDEO_BYTES = 10;
// 64 << 20 is 67,108,864 bytes, or 64 MiB; VideoRequest sets it as the limit for a reply body.
constexpr size_t MAX_VIDEO_BYTES = 64 << 20;
// Stored videos are found again only through HashText, so changing the seed or the mixing constant
// would orphan the video files already on the device.
constexpr uint32_t HASH_SEED = 5381;
constexpr uint32_t HASH_MIX = 1566083941;

// Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
// returned. An address that ends in a slash gives an empty segment.
std::string LastSegment(std::string_view url) {
    return std::string(url.substr(url.find_last_of('/') + 1));
}

/// Letters, digits, "-", "_" and one "." at most: nothing that a file name could misread.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.' || std::ranges::count(name, '.') > 1) return false;
    return std::ranges::all_of(name, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_' || letter == '.';
    });
}

// Decodes UTF-8 into UTF-16 units, because HashText works on 16-bit units and not on bytes. The
// input is not validated; a sequence cut off at the end is decoded from the bytes that are there.
std::u16string Utf16(std::string_view text) {
    std::u16string units;
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte. For C3 A9 the length is 2 and the mask
        // 0x1F, so C3 gives 3, and the next byte makes it (3 << 6) | 0x29 = 0xE9.
        char32_t letter = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int i = 1; i < length && at + i < text.size(); ++i) letter = (letter << 6) | (text[at + i] & 0x3F);
        at += length;
        // Code points above the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600, which
        // gives D83D and DE00.
        if (letter >= 0x10000) {
            letter -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (letter >> 10));
            units += static_cast<char16_t>(0xDC00 + (letter & 0x3FF));
        } else {
            units += static_cast<char16_t>(letter);
        }
    }
    return units;
}

HttpRequest VideoRequest(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.maxBodyBytes = MAX_VIDEO_BYTES;
    return request;
}

}  // namespace

// Two running hashes take alternate units, the even positions in one and the odd in the other, and
// are combined at the end. The arithmetic is unsigned so that overflow wraps predictably; the
// final cast can give a negative number. For "a", first becomes (5381 * 33) ^ 97 = 177604, second
// stays 5381, and the result is 372029373. A zero unit ends the text.
int32_t PromoteManager::HashText(std::string_view text) {
    const std::u16string units = Utf16(text);
    uint32_t first = HASH_SEED;
    uint32_t second = HASH_SEED;
    for (size_t at = 0; at < units.size() && units[at] != 0; at += 2) {
        first = (first * 33) ^ units[at];
        if (at + 1 >= units.size() || units[at + 1] == 0) break;
        second = (second * 33) ^ units[at + 1];
    }
    return static_cast<int32_t>(first + second * HASH_MIX);
}

std::string PromoteManager::ImageFileName(std::string_view url) {
    // The whole address's hash keeps two pictures of the same name apart.
    const std::string name = LastSegment(url);
    const std::string hash = std::to_string(HashText(url));
    // The readable part is added only when it is plain; otherwise the hash alone is the name. The
    // address "a" would give "372029373_a".
    return IsPlainName(name) ? hash + "_" + name : hash;
}

// Rebuilds the map from lines of the form address|path. A line that does not split into exactly
// two parts is skipped, and so is one whose file no longer exists; saving afterwards removes those
// entries from the preferences too.
void PromoteManager::InitDict() {
    mCachedTextures.clear();
    const std::string stored = prefs::GetString(CACHE_KEY);
    if (stored.empty()) return;
    for (const std::string& line : text::Split(stored, "\n")) {
        const std::vector<std::string> parts = text::Split(line, "|");
        if (parts.size() == 2 && files::Exists(parts[1])) mCachedTextures[parts[0]] = parts[1];
    }
    SaveDict();
}

void PromoteManager::SaveDict() {
    std::string stored;
    for (const auto& [url, path] : mCachedTextures) stored += url + "|" + path.string() + "\n";
    prefs::SetString(CACHE_KEY, stored);
    prefs::Save();
}

// Returns a texture only when a valid file is already cached; otherwise it returns null and leaves
// a download running, so a caller has to ask again later. With isForFetching the cache is passed
// over and the picture is downloaded even if a valid copy exists.
std::shared_ptr<Texture> PromoteManager::GetTexture(const std::string& url, bool isForFetching) {
    if (url.empty()) return nullptr;
    if (const auto cached = mCachedTextures.find(url);
        !isForFetching && cached != mCachedTextures.end() && G::IsCacheValid(cached->second)) {
        try {
            if (auto bytes = files::Read(cached->second)) {
                if (auto texture = Texture::FromFile(std::move(*bytes))) return texture;
            }
            LogError("Cannot read the cached picture of " + url);
        } catch (const std::exception& error) {
            LogError(error);
        }
        return nullptr;
    }
    // An address being downloaded is not requested a second time. OnTextureFetched takes it off
    // this list again.
    if (std::ranges::find(mDownloading, url) != mDownloading.end()) return nullptr;
    mDownloading.push_back(url);
    StartRoutine(
        YUVEX::CommonRequests::RequestImage(url, [this](std::shared_ptr<Texture> texture, const std::string& address) {
            OnTextureFetched(std::move(texture), address, true);
        }));
    return nullptr;
}

// The address leaves the download list before the null check, so that a failed picture can be
// requested again. The new map entry lives only in memory until SaveDict runs.
void PromoteManager::OnTextureFetched(std::shared_ptr<Texture> texture, const std::string& url, bool isDisposeTex) {
    std::erase(mDownloading, url);
    if (!texture) return;
    mCachedTextures[url] = SaveImage(*texture, ImageFileName(url));
    // The caller's pointer is the last one that keeps a disposed texture.
    if (isDisposeTex) texture.reset();
}

Path PromoteManager::SaveImage(const Texture& texture, const std::string& name) {
    const Path folder = folders::Data() / IMAGE_FOLDER;
    std::filesystem::create_directories(folder);
    Path path = folder / name;
    // The pixels are encoded as PNG whatever the source format was, so a file whose name ends in
    // ".jpg" holds PNG data as well.
    files::Replace(path, texture.ReadPixels().EncodePng());
    // Its age is told on the game's clock, which need not be the system's.
    files::SetWrittenAt(path, wallclock::Now());
    return path;
}

Routine PromoteManager::PreloadImages() {
    if (!mMoreGameEntryDataList) co_return;
    // The loop runs over a copy, since the list may be replaced while the routine is suspended
    // between games.
    for (const MoreGameEntryData& game : std::vector(*mMoreGameEntryDataList)) {
        GetTexture(game.highIconUrl, true);
        GetTexture(game.lowIconUrl, true);
        co_await Seconds(G::FiveSeconds);
    }
}

Routine PromoteManager::RequestImage(std::string url,
                                     std::function<void(std::shared_ptr<Texture>, const std::string&)> callback) {
    // Only an address that is in the map and has gone stale is downloaded. An unknown or still
    // valid one just waits a frame, and the callback is not called.
    if (const auto cached = mCachedTextures.find(url);
        !url.empty() && cached != mCachedTextures.end() && !G::IsCacheValid(cached->second)) {
        co_await YUVEX::CommonRequests::RequestImage(url, std::move(callback));
    }
    co_await NextFrame();
}

// Creates the video folder as a side effect, so a path from here can be written to straight away.
std::string PromoteManager::GetVideoShortLocalPath(std::string_view url) {
    std::filesystem::create_directories(folders::Data() / VIDEO_FOLDER);
    const std::string segment = LastSegment(url);
    const size_t dot = segment.find_last_of('.');
    std::string extension = dot == std::string::npos ? "" : segment.substr(dot);
    // An extension is kept only when it is plain; it is for the decoder to recognise.
    if (!IsPlainName(extension.substr(std::min<size_t>(1, extension.size())))) extension.clear();
    return VIDEO_FOLDER + std::to_string(HashText(url)) + extension;
}

Path PromoteManager::GetVideoFullLocalPath(std::string_view url) {
    Path path = folders::Data() / GetVideoShortLocalPath(url);
    std::error_code error;
    // A missing file sets the error code and is left alone. A file of 9 bytes is removed, one of
    // 10 stays.
    if (const uintmax_t size = std::filesystem::file_size(path, error); !error && size <= MAX_BROKEN_VIDEO_BYTES) {
        std::filesystem::remove(path, error);
    }
    return path;
}

// The address is taken by value because the routine still needs it after the download has
// suspended it.
Routine PromoteManager::CacheVideo(std::string url) {
    if (!YUVEX::CommonRequests::IsWebAddress(url)) co_return LogError("failed to fetch video: " + url + "\nnot http");
    HttpFetch fetch(VideoRequest(url));
    co_await fetch;

    const HttpResponse& response = fetch.Response();
    if (!response.Succeeded()) co_return LogError("failed to fetch video: " + url + "\n" + response.error);
    // A reply of 10 bytes or fewer is dropped without a log line; 11 bytes is the smallest that
    // gets stored.
    if (response.body.size() <= MIN_VIDEO_BYTES) co_return;
    Log("INTERSTITIAL: video cache succeed <-- " + url);
    // Written beside and renamed, so that a video cut short by a quit is never taken for a whole one.
    files::Replace(GetVideoFullLocalPath(url), response.body);
}

// Asking for both pictures also starts the downloads of those not cached, so building the model
// again later can fill in an icon or banner that was null.
DisplayModel PromoteManager::CachedDisplay(const MoreGameBaseItem& item) {
    return {.desc = item.desc,
            .icon = GetTexture(item.icon),
            .banner = GetTexture(item.banPic),
            .textureId = LastSegment(item.banPic),
            .launchUrl = item.launchUrl,
            .link = item.link,
            .appName = item.appName,
            .packageName = item.appId};
}

std::vector<DisplayModel> PromoteManager::GetBanners() {
    std::vector<DisplayModel> banners;
    if (!mMoreGameData) return banners;
    for (const MoreGameBaseItem& item : mMoreGameData->appBannerData) {
        // At most the first five banners are used, in the order of the data.
        if (banners.size() == 5) break;
        banners.push_back(CachedDisplay(item));
    }
    return banners;
}

std::vector<DisplayModel> PromoteManager::GetTables() {
    std::vector<DisplayModel> tables;
    if (!mMoreGameData) return tables;
    for (const MoreGameBaseItem& item : mMoreGameData->appTableData) {
        tables.push_back(CachedDisplay(item));
        tables.back().buttonText = isChinese() ? "安装" : "Install";
    }
    return tables;
}

// Picks a random cached picture if there are any, else a random table item. With neither, a model
// with empty texts and no icon is still returned; nullopt means only that there is no page data.
std::optional<DisplayModel> PromoteManager::GetTexAction() {
    if (!mMoreGameData) return std::nullopt;
    const std::vector<MoreGameBaseItem>& table = mMoreGameData->appTableData;
    std::string address;
    std::string link;
    if (!mCachedTextures.empty()) {
        auto cached = mCachedTextures.begin();
        std::advance(cached, rng::Int(0, static_cast<int>(mCachedTextures.size())));
        address = cached->first;
        // The map also holds banners and button icons, so the picked address may match no table
        // icon; the link then stays empty.
        const auto item = std::ranges::find(table, address, &MoreGameBaseItem::icon);
        if (item != table.end()) link = item->link;
        Log("MoreGame Internal Get Cached:" + link);
    } else if (!table.empty()) {
        const MoreGameBaseItem& item = rng::Pick(table);
        address = item.icon;
        link = item.link;
        Log("MoreGame Internal Get Random:" + link);
    }
    return DisplayModel{.icon = GetTexture(address), .textureId = LastSegment(address), .link = link};
}

}  // namespace MoreGame
