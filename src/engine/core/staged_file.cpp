/*
 * Writes a file beside its final path and renames it over that path once complete, so the path
 * shows either the old content or all of the new. The caller fills the stream and then calls
 * `Commit`; without that, the destructor removes the draft.
 */
#include "engine/core/staged_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const char* verb, const Path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + verb + " " + path.string());
}

}  // namespace

// `this->path` is needed because the parameter of the same name has been moved from.
StagedFile::StagedFile(Path path) : path(std::move(path)), beside(this->path.string() + ".new") {
    if (beside.has_parent_path()) create_directories(beside.parent_path());
    stream.open(beside, std::ios::binary);
    if (!stream) Fail("write", beside);
}

StagedFile::~StagedFile() {
    std::error_code ignored;
    remove(beside, ignored);
}

void StagedFile::Commit() {
    // Closing flushes the last buffer, so some write errors show only afterwards.
    stream.close();
    if (!stream) Fail("write", beside);
    Promote(beside, path);
}

void StagedFile::Promote(const Path& finished, const Path& path) {
    const int descriptor = open(finished.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fdatasync(descriptor) == 0;
    // Saved at once, since `close` may change `errno`.
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    if (!synced) Fail("write", finished, error);
    rename(finished, path);
}

std::ifstream OpenForReading(const Path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) Fail("read", path);
    // Linux lets a directory be opened for reading and fails only at the first read.
    if (is_directory(path)) Fail("read", path, EISDIR);
    // So that an error of the disk is not taken for the end of the file.
    stream.exceptions(std::ios::badbit);
    return stream;
}
