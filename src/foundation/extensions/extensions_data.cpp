/*
 * Parses delimited numbers, formats a time, and deletes or moves folders. The number parsers send
 * every piece through Require, so one bad piece throws and no partial list comes back.
 * MoveDirectory cleans its paths with Trimmed, moves file by file with MoveFile, and deletes the
 * source last.
 */
#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "foundation/extensions/extensions.h"
#include "foundation/files/file_helper.h"

namespace fs = std::filesystem;

namespace ContainerCoreMain::Extensions {
namespace {

template <class Number>
Number Require(std::optional<Number> parsed, std::string_view piece) {
    if (!parsed) throw DataError(fmt::format("\"{}\" is not a number", piece));
    return *parsed;
}

Path Trimmed(const Path& folder) {
    // Takes backslashes and spaces off the end, but no "/". A path of nothing else becomes empty,
    // as npos + 1 is 0.
    return folder.native().substr(0, folder.native().find_last_not_of("\\ ") + 1);
}

void MoveFile(const Path& file, const Path& target) {
    create_directories(target.parent_path());
    std::error_code error;
    rename(file, target, error);
    // A rename cannot leave its file system.
    if (error) FileHelper::CopyFile(file, target, true);
}

}  // namespace

std::vector<int> ToIntArray(std::string_view text, char delimiter) {
    std::vector<int> numbers;
    for (const std::string& piece : text::Split(text, {&delimiter, 1})) {
        logs::Info("===>{}    with {}", piece, delimiter);
        numbers.push_back(Require(text::ToInt(piece), piece));
    }
    return numbers;
}

std::vector<int> ToIntArray(std::string_view text, std::string_view delimiter) {
    // `at` throws std::out_of_range for an empty delimiter.
    return ToIntArray(text, delimiter.at(0));
}

std::vector<float> ToFloatArray(std::string_view text, char delimiter) {
    std::vector<float> numbers;
    for (const std::string& piece : text::Split(text, {&delimiter, 1})) {
        numbers.push_back(static_cast<float>(Require(text::ToDouble(piece), piece)));
    }
    return numbers;
}

std::vector<float> ToFloatArray(std::string_view text, std::string_view delimiter) {
    return ToFloatArray(text, delimiter.at(0));
}

std::string GetYuvexDateString(const LocalTime& time) {
    return fmt::format("{}{:02}{:02}{:02}{:02}{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

void DeleteDirectory(const Path& folder) {
    remove_all(folder);
}

void MoveDirectory(const Path& source, const Path& target) {
    const Path from = Trimmed(source), to = Trimmed(target);
    // The list is complete before the first move, so that moving does not disturb the walk.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(from), {});
    for (const fs::directory_entry& entry : entries) {
        // With "a" moved to "d", "a/b/c.txt" goes to "d/b/c.txt". Folders are made only for files,
        // so empty ones are not carried over.
        if (!entry.is_directory()) MoveFile(entry, to / entry.path().lexically_relative(from));
    }
    remove_all(from);
}

}  // namespace ContainerCoreMain::Extensions
