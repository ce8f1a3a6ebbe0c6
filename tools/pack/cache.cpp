/*
 * Keeps results in a folder, one file for each key, named by the key's SHA-256. Get reads an entry
 * or makes and writes it, and the destructor prunes the folder if anything was added. A damaged or
 * unwritable entry costs only the work of making it again. The key must cover all that shapes the
 * result, sources included, for which CodeDigest serves.
 */
#include "pack/cache.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/files.h"

namespace fs = std::filesystem;

namespace {

constexpr uintmax_t MOST_BYTES = 1 << 30;
constexpr size_t DIGEST_LENGTH = 2 * SHA256_DIGEST_LENGTH;
constexpr size_t CHECKSUM_LENGTH = 8;

std::string Checksum(std::string_view bytes) {
    // Padded to eight digits, which ReadEntry cuts off by length: 0x1f becomes "0000001f".
    return fmt::format("{:08x}", libdeflate_crc32(0, bytes.data(), bytes.size()));
}

/// Entries are not synced to disk, so each ends in a checksum that exposes one torn by a power cut.
std::optional<std::string> ReadEntry(const fs::path& path) {
    std::string bytes = files::Read(path).value_or("");
    // A missing file reads as empty and fails here, whereas a stored empty result still has its
    // eight digits.
    if (bytes.size() < CHECKSUM_LENGTH) return {};
    const std::string checksum = bytes.substr(bytes.size() - CHECKSUM_LENGTH);
    bytes.resize(bytes.size() - CHECKSUM_LENGTH);
    if (checksum != Checksum(bytes)) return {};
    return bytes;
}

void WriteEntry(const fs::path& path, std::string_view bytes) {
    // The thread's number keeps writers of one entry apart, and the rename shows readers either a
    // whole file or none.
    const fs::path partial = fmt::format("{}.{}", path.string(), gettid());
    std::ofstream(partial, std::ios::binary) << bytes << Checksum(bytes);
    std::error_code ignored;
    fs::rename(partial, path, ignored);
}

void Prune(const fs::path& folder) {
    std::error_code ignored;
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        // The stem also matches partial files left behind, "<digest>.<thread>", so these are
        // pruned as well.
        const bool isOurs = entry.path().stem().string().size() == DIGEST_LENGTH;
        if (isOurs) entries.emplace_back(entry.last_write_time(ignored), entry.path());
    }
    std::ranges::sort(entries, std::greater());
    uintmax_t total = 0;
    // Newest first: with entries of 600, 300 and 300 MiB the sum reaches 1200, above the 1024
    // allowed, and the third goes.
    for (const auto& [time, path] : entries) {
        const uintmax_t size = fs::file_size(path, ignored);
        if (!ignored && (total += size) > MOST_BYTES) fs::remove(path, ignored);
    }
}

}  // namespace

std::string Digest(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Cache::Cache(fs::path folder) : folder(std::move(folder)) {
    fs::create_directories(this->folder);
}

Cache::~Cache() {
    if (grown) Prune(folder);
}

std::string Cache::Get(std::string_view key, const std::function<std::string()>& make) {
    const fs::path path = folder / Digest(key);
    if (auto bytes = ReadEntry(path)) {
        std::error_code ignored;
        // Marks the entry as used, as Prune goes by this time.
        fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
        return std::move(*bytes);
    }
    // No lock is held, so two threads may make the same entry; the last rename stands.
    std::string bytes = make();
    WriteEntry(path, bytes);
    grown = true;
    return bytes;
}

std::string Cache::CodeDigest(const std::string& codeFolder) {
    const std::lock_guard lock(mutex);
    std::string& digest = codeDigests[codeFolder];
    if (!digest.empty()) return digest;
    const fs::recursive_directory_iterator walk(fs::path(PACK_SOURCE_FOLDER) / codeFolder);
    std::string code;
    // The set sorts the paths, as a directory walk has no fixed order and the digest depends on
    // it.
    for (const fs::path& path : std::set<fs::path>(begin(walk), end(walk))) {
        if (path.extension() == ".cpp" || path.extension() == ".h") code += files::Read(path).value_or("");
    }
    return digest = Digest(code);
}
