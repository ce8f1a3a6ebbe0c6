/*
 * Reads and writes whole files, and checks names before they are joined to a folder. Writing goes
 * through WriteAll, which returns once the bytes are synced; Replace builds on Write and adds a
 * rename. Reading reports failure as an empty optional, writing as an exception.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <system_error>

#include "engine/core/text.h"

namespace files {
namespace {

// `write` may take fewer bytes than it was given, so the rest is offered again; an interrupted
// call is simply repeated.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fdatasync(descriptor) == 0;
}

}  // namespace

bool Exists(const Path& path) {
    std::error_code ignored;
    return is_regular_file(path, ignored);
}

std::optional<std::string> Read(const Path& path) {
    std::error_code error;
    const auto size = file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since it was measured fails here, while an empty file reads as an empty
    // string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void Write(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) create_directories(path.parent_path());
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool written = descriptor >= 0 && WriteAll(descriptor, bytes);
    // Kept before `close`, which may set errno itself.
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    if (!written) throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

void Replace(const Path& path, std::string_view bytes) {
    // In the same folder, and so on the same file system, as a rename requires.
    const Path beside = path.string() + ".new";
    try {
        Write(beside, bytes);
        rename(beside, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        remove(beside, ignored);
        throw;
    }
}

std::optional<double> WrittenAt(const Path& path) {
    std::error_code error;
    const auto written = last_write_time(path, error);
    if (error) return std::nullopt;
    return std::chrono::duration<double>(std::chrono::file_clock::to_sys(written).time_since_epoch()).count();
}

void SetWrittenAt(const Path& path, double moment) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(moment));
    last_write_time(path, std::chrono::file_clock::from_sys(std::chrono::system_clock::time_point(sinceEpoch)));
}

bool IsSafeRelative(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return false;
    const auto steps = text::Split(text::Replace(name, "\\", "/"), "/");
    if (steps.front().empty()) return false;
    bool leadsSomewhere = false;
    for (const std::string& step : steps) {
        if (step == "..") return false;
        // Empty steps and "." lead nowhere: "./." is refused, "a//b" is accepted.
        leadsSomewhere |= !step.empty() && step != ".";
    }
    return leadsSomewhere;
}

}  // namespace files
