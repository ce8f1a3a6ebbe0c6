#pragma once

#include "engine/core/files.h"

/// Folder trees into zip archives and back. Both throw std::runtime_error when they fail.
namespace ZipHelper {

/// Folders get no entries of their own, so empty ones are lost.
void CreateZip(const Path& sourceFolder, const Path& archive);
/// Replaces files that are there. An entry that is damaged, or would land outside the folder, is logged and ends the
/// extraction; what was extracted before it stays.
void UnzipFile(const Path& archive, const Path& destFolder);

}  // namespace ZipHelper
