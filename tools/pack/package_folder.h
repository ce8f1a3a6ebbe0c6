#pragma once

#include "pack/packer.h"

/// The folder that `pack` writes. A stamp file beside it tells what the last run read and wrote.
class PackageFolder {
public:
    PackageFolder(std::filesystem::path folder, const std::filesystem::path& content);

    /// Whether neither the content nor this program has changed since the last run, and its files are all there.
    bool IsUpToDate() const;
    /// Replaces the files that differ, and removes those that the last run wrote and this one does not.
    void Update(const FileMap& wanted) const;

private:
    std::filesystem::path folder;
    std::filesystem::path stampFile;
    std::string inputs;
    std::string lastInputs;
    std::vector<std::string> lastFiles;
};
