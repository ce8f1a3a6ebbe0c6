#pragma once

#include <filesystem>

struct PackOptions {
    std::filesystem::path content;
    std::filesystem::path package;
    std::filesystem::path cache;
};

/// Brings a package folder up to date with a content folder; the components must have been registered. On faults it
/// leaves the package as it was, and throws them as "file:line: message", one to a line.
void PackContent(const PackOptions& options);
