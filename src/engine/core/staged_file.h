#pragma once

#include <fstream>

#include "engine/core/files.h"

/// `files::Replace` for a file that is too large to hold in memory: it is written beside its place, and takes that
/// place only with `Commit`. Throws std::system_error when it fails.
class StagedFile {
public:
    explicit StagedFile(Path path);
    ~StagedFile();

    std::ostream& Stream() { return stream; }
    void Commit();

    /// Syncs a finished file and renames it, replacing what has that name.
    static void Promote(const Path& finished, const Path& path);

private:
    Path path;
    Path beside;
    std::ofstream stream;
};

/// Throws std::system_error when the file cannot be opened.
std::ifstream OpenForReading(const Path& path);
