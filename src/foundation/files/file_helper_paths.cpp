#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"
#include "foundation/crypt/crypt_utils.h"
#include "foundation/files/file_helper.h"

namespace FileHelper {
namespace {

std::string_view LastPart(std::string_view path) {
    while (path.ends_with('/')) path.remove_suffix(1);
    return path.substr(path.rfind('/') + 1);
}

bool IsAmong(std::string_view name, const Names& names) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

bool IsIgnoreFile(std::string_view fileName, const Names& ignoreExtensions) {
    const std::string_view name = LastPart(fileName);
    return IsAmong(name.substr(std::min(name.rfind('.'), name.size())), ignoreExtensions);
}

bool IsIgnoreFolder(std::string_view fullName, const Names& ignoreFolders) {
    return IsAmong(LastPart(fullName), ignoreFolders);
}

int64_t GetFileSize(const Path& file) {
    std::error_code error;
    const auto size = file_size(file, error);
    return error ? 0 : static_cast<int64_t>(size);
}

int GetAllFileSize(const Path& folder) {
    constexpr int KIBIBYTE = 1024;
    std::error_code ignored;
    int total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        total += static_cast<int>(GetFileSize(entry) / KIBIBYTE);
    }
    return total;
}

uint32_t GetFileCrc(const Path& file) {
    return static_cast<uint32_t>(CryptUtils::CRC32(files::Read(file).value_or("")));
}

void ConfirmDirectory(const Path& dir) {
    create_directories(dir);
}

std::string AbsoluteToRelativePath(std::string_view rootPath, std::string_view absolutePath) {
    std::string path = text::Replace(absolutePath, "\\", "/");
    const size_t root = path.rfind(rootPath);
    if (root == std::string::npos) return path;
    const std::string rest = path.substr(root + rootPath.size());
    return rest.starts_with('/') ? rest.substr(1) : rest;
}

std::string GetPathWithoutExtension(std::string_view fullName) {
    return std::string(fullName.substr(0, fullName.rfind('.')));
}

std::string CreateFileName(std::string_view path, int no, std::string_view suffix, int minDigits) {
    return fmt::format("{}{}{:0{}}{}", path, no < 0 ? "-" : "", std::abs(int64_t{no}), std::max(minDigits, 1), suffix);
}

std::string GetWritableFolderPath(std::string_view folder) {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    std::string path = fmt::format("{}/{}", Platform::PERSISTENT_DATA_PATH(), folder);
    ConfirmDirectory(path);
    return path;
}

std::string GetCachesFolderPath(std::string_view folder) {
    return GetWritableFolderPath(folder);
}

std::string GetTemporaryFolderPath() {
    return folders::Cache().string() + "/";
}

}  // namespace FileHelper
