#include "engine/core/logs.h"
#include "engine/core/staged_file.h"
#include "engine/core/text.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/web_loader.h"

namespace fs = std::filesystem;

namespace FileHelper {
namespace {

/// A web address stands as it is; a path becomes a file address.
std::string PackagedAddress(const std::string& src) {
    return web_loader::IsAddress(src) || text::Contains(src, "///") ? src : "file:///" + src;
}

/// The error, or nothing when the copy was made.
std::string CopyLocalFile(const std::string& path, const Path& dest) {
    try {
        return CopyFile(path, dest, true) ? "" : "The file does not exist";
    } catch (const std::system_error& error) {
        return error.what();
    }
}

std::string WriteFetched(const HttpResponse& response, const Path& dest) {
    if (!response.Succeeded()) return response.error;
    try {
        WriteBytesToFile(dest, response.body);
        return "";
    } catch (const std::system_error& error) {
        return error.what();
    }
}

void CopyIntoFolder(const Path& file, const Path& target) {
    if (!exists(target.parent_path())) {
        create_directories(target.parent_path());
        permissions(target.parent_path(), status(file.parent_path()).permissions() | fs::perms::owner_all);
    }
    CopyFile(file, target, true);
}

unsigned AttributesOf(const fs::directory_entry& entry) {
    const bool isReadOnly = (entry.symlink_status().permissions() & fs::perms::owner_write) == fs::perms::none;
    const bool isHidden = entry.path().filename().string().starts_with('.');
    return (isReadOnly ? READ_ONLY : 0u) | (isHidden ? HIDDEN : 0u) | (entry.is_directory() ? DIRECTORY : 0u);
}

}  // namespace

void WriteBytesToFile(const Path& path, std::string_view bytes, size_t length) {
    files::Replace(path, bytes.substr(0, length));
}

void WriteTextToFile(const Path& path, std::string_view text) {
    WriteBytesToFile(path, text);
}

bool CopyFile(const Path& src, const Path& dest, bool overwrite) {
    if (!files::Exists(src)) return false;
    if (!overwrite && exists(dest)) throw std::system_error(std::make_error_code(std::errc::file_exists), dest);
    StagedFile copy(dest);
    if (std::ifstream source = OpenForReading(src); source.peek() != EOF) {
        copy.Stream() << source.rdbuf();
        if (source.peek() != EOF) copy.Stream().setstate(std::ios::failbit);
    }
    copy.Commit();
    return true;
}

Routine CopyStreamingAssetsToFile(std::string src, Path dest, bool* copied) {
    const std::string address = PackagedAddress(src);
    std::string error;
    if (const auto path = web_loader::LocalPath(address)) {
        co_await NextFrame();
        error = CopyLocalFile(*path, dest);
    } else {
        // Named: the compiler destroys a temporary argument of a co_await expression twice.
        const HttpRequest get{.url = address};
        HttpResponse response;
        co_await web_loader::Fetch(get, response);
        error = WriteFetched(response, dest);
    }
    if (!error.empty()) logs::Error("{}\nurl:{}\nsrc :{}\ndest:{}", error, address, src, dest.string());
    if (copied) *copied = error.empty();
}

bool SyncCopyStreamingAssetsToFile(const std::string& src, const Path& dest) {
    const std::string address = PackagedAddress(src);
    const auto path = web_loader::LocalPath(address);
    const std::string error =
        path ? CopyLocalFile(*path, dest) : WriteFetched(web_loader::FetchNow({.url = address}), dest);
    if (!error.empty()) logs::Error("{}:{} src:{} dest:{}", error, address, src, dest.string());
    return error.empty();
}

bool CopyDirectoryAllChildren(const Path& source, const Path& dest, const Names& ignoreExtensions,
                              const Names& ignoreFolders, bool cover, const TextCallback& onCopied) {
    if (IsIgnoreFolder(source.native(), ignoreFolders)) return true;
    bool whole = true;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
            const Path target = dest / entry.path().filename();
            if (entry.is_directory()) {
                whole &= CopyDirectoryAllChildren(entry, target, ignoreExtensions, ignoreFolders, cover, onCopied);
            } else if (!IsIgnoreFile(target.native(), ignoreExtensions) && (cover || !exists(target))) {
                CopyIntoFolder(entry, target);
                if (onCopied) onCopied(target);
            }
        }
    } catch (const std::system_error& error) {
        logs::Error("{}", error.what());
        return false;
    }
    return whole;
}

void DeleteFile(const std::string& path, const std::string& name) {
    fs::remove(path + name);
}

bool DeleteFiles(const Path& path, const std::string& filesName) {
    const Path file = path.string() + "/" + filesName;
    std::error_code ignored;
    return files::Exists(file) && remove(file, ignored);
}

void DeleteAllChild(const Path& path, unsigned filter) {
    if (!is_directory(path)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        if ((AttributesOf(entry) & filter) == 0) remove_all(entry);
    }
}

}  // namespace FileHelper
