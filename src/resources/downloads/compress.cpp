#include "resources/downloads/compress.h"

#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "foundation/crypt/crypt_utils.h"

namespace Compress {
namespace {

constexpr const char* EXTENSION = ".7z";

bool Convert(void (*convert)(const Path&, const Path&), const Path& inFile, const Path& outFile) {
    if (!files::Exists(inFile)) return false;
    try {
        convert(inFile, outFile);
        return true;
    } catch (const std::runtime_error& error) {
        logs::Error("{}: {}", inFile.string(), error.what());
        return false;
    }
}

}  // namespace

bool IsCompressFile(std::string_view fileName) {
    return text::Contains(fileName, EXTENSION);
}

std::string GetCompressFileName(std::string_view fileName) {
    return std::string(fileName) + EXTENSION;
}

std::string GetDefaultFileName(std::string_view compressFileName) {
    return text::Replace(compressFileName, EXTENSION, "");
}

bool CompressFile(const Path& inFile, const Path& outFile) {
    return Convert(CryptUtils::CompressFileLZMA, inFile,
                   outFile.empty() ? Path(GetCompressFileName(inFile.native())) : outFile);
}

bool DecompressFile(const Path& inFile, const Path& outFile) {
    return Convert(CryptUtils::DecompressFileLZMA, inFile,
                   outFile.empty() ? Path(GetDefaultFileName(inFile.native())) : outFile);
}

}  // namespace Compress
