#pragma once

#include "engine/core/files.h"

/// The compressed form in which a server offers a bundle: plain LZMA, although its name ends in ".7z".
namespace Compress {

bool IsCompressFile(std::string_view fileName);
std::string GetCompressFileName(std::string_view fileName);
std::string GetDefaultFileName(std::string_view compressFileName);

// With no `outFile`, it is named after `inFile`. They answer false, and leave `outFile` as it was, when `inFile` is
// missing or when they fail; a failure is logged.

bool CompressFile(const Path& inFile, const Path& outFile = {});
bool DecompressFile(const Path& inFile, const Path& outFile = {});

}  // namespace Compress
