/*
 * Reads zip archives from a file or from memory, and makes them in memory. Copies of a reader
 * share one library handle and the mutex that guards it. Writing adds the entries to an archive on
 * a growing buffer, closes the archive, which is when the data is written, and then copies the
 * buffer out.
 */
#include "engine/core/zip.h"

#include <zip.h>

#include <stdexcept>

namespace {

constexpr zip_uint64_t LARGEST_ENTRY = 1u << 30;
/// 2020-01-02, the date of every entry that we write.
constexpr time_t ENTRY_TIME = 1577966400;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// Opens an archive on `source`, which stays ours too.
zip_t* OpenSource(const Source& source, int flags) {
    zip_t* archive = source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr;
    // A successful open takes over one reference to the source. This second one lets the caller's
    // `Source` free its own, and keeps the buffer readable after the archive is closed.
    if (archive) zip_source_keep(source.get());
    return archive;
}

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes, bool compress) {
    // The bytes are not copied: they must stay in place until the archive is closed.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes over the source only when adding succeeds.
        zip_source_free(source);
        return false;
    }
    zip_file_set_mtime(archive, index, ENTRY_TIME, 0);
    return zip_set_file_compression(archive, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
}

std::string Contents(const Source& source) {
    zip_source_open(source.get());
    zip_source_seek(source.get(), 0, SEEK_END);
    // The position at the end is the size in bytes.
    std::string bytes(zip_source_tell(source.get()), '\0');
    zip_source_seek(source.get(), 0, SEEK_SET);
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

std::optional<ZipReader> ZipReader::Open(const Path& file) {
    zip_t* opened = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (!opened) return std::nullopt;
    ZipReader reader;
    // Closes without writing, once the last copy of the reader is gone.
    reader.archive.reset(opened, zip_discard);
    return reader;
}

std::optional<ZipReader> ZipReader::FromBytes(std::string bytes) {
    if (bytes.empty()) return std::nullopt;
    ZipReader reader;
    // The library reads from this string for as long as the archive is open. Sharing it keeps its
    // address the same when the reader is moved or copied.
    reader.memory = std::make_shared<const std::string>(std::move(bytes));
    const Source source(zip_source_buffer_create(reader.memory->data(), reader.memory->size(), 0, nullptr),
                        zip_source_free);
    zip_t* opened = OpenSource(source, ZIP_RDONLY);
    if (!opened) return std::nullopt;
    reader.archive.reset(opened, zip_discard);
    return reader;
}

std::vector<std::string> ZipReader::Names() const {
    const std::lock_guard lock(*mutex);
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        if (const char* name = zip_get_name(archive.get(), index, 0)) names.emplace_back(name);
    }
    return names;
}

bool ZipReader::Has(const std::string& name) const {
    const std::lock_guard lock(*mutex);
    return zip_name_locate(archive.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipReader::Read(const std::string& name) const {
    const std::lock_guard lock(*mutex);
    zip_stat_t stat;
    // The size is what the archive claims, so it is checked before that much memory is allocated.
    if (zip_stat(archive.get(), name.c_str(), 0, &stat) != 0 || stat.size > LARGEST_ENTRY) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), stat.index, 0),
                                                                  zip_fclose);
    if (!file) return std::nullopt;

    std::string bytes(stat.size, '\0');
    char beyond = 0;
    // Reading past the end is what makes the library compare the checksum.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // For an entry of 5 bytes the first read must give 5 and this one 0: a 1 means more data than
    // stated, a negative result a failed check.
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

std::string MakeZip(const std::map<std::string, std::string>& entries, bool compress) {
    return MakeZip(entries, ZipDeflates([compress](std::string_view) { return compress; }));
}

std::string MakeZip(const std::map<std::string, std::string>& entries, const ZipDeflates& deflates) {
    // The library writes nothing at all for no entries; an empty archive is just its end record.
    if (entries.empty()) return "PK\5\6" + std::string(18, '\0');

    const Source source(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = OpenSource(source, ZIP_TRUNCATE);
    bool sound = archive != nullptr;
    // The map goes by name, so the order of insertion does not affect the archive. After one
    // failure nothing more is added.
    for (const auto& [name, bytes] : entries) sound = sound && AddEntry(archive, name, bytes, deflates(name));
    if (sound && zip_close(archive) == 0) return Contents(source);
    // A failed close leaves the archive open, so it still has to be released here.
    zip_discard(archive);
    throw std::runtime_error("cannot make a zip archive");
}
