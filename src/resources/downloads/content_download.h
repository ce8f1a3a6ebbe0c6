#pragma once

#include <ctime>
#include <fstream>

#include "engine/core/files.h"

/// The partial file of a download: the resource's first bytes, beside its final place, under the name + ".download".
/// While it waits to be resumed it ends in a trailer of 32 digits: when the server last changed the resource, in local
/// time, as ticks of 100 ns since the year 1.
class ContentDownload {
public:
    static constexpr int FILE_LAST_MODIFIED_SIZE = 32;
    static constexpr const char* TEMP_EXTENSION_NAME = ".download";
    /// The first moment of the year 1.
    static constexpr std::time_t EARLIEST = -62135596800;

    /// Takes up a partial file that has a trailer, and otherwise begins a new one. A failure is logged.
    explicit ContentDownload(Path fileFullName);

    bool IsOpen() const { return file.is_open(); }
    int64_t Length() const { return length; }
    /// From the trailer that was found.
    std::optional<std::time_t> LastModified() const { return lastModified; }

    // These throw std::system_error.

    void Truncate();
    void Append(std::string_view bytes);
    /// Puts the file in its final place.
    void Complete();

    /// Leaves the file with a trailer of that time for a later attempt; with no time, deletes it.
    void Abandon(std::optional<std::time_t> modified);

private:
    bool TryOpen();
    void Open();
    std::optional<std::time_t> ReadLastModified() const;

    Path fileFullName;
    Path tempFileFullName;
    std::ofstream file;
    int64_t length = 0;
    std::optional<std::time_t> lastModified;
};
