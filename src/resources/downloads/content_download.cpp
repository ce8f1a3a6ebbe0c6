#include "resources/downloads/content_download.h"

#include "engine/core/logs.h"
#include "engine/core/staged_file.h"
#include "engine/core/text.h"

namespace {

constexpr int64_t TICKS_PER_SECOND = 10'000'000;
/// The last moment of the year 9999.
constexpr std::time_t LATEST = 253402300799;

int64_t ToLocalTicks(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    const std::time_t shifted = std::clamp(moment + local.tm_gmtoff, ContentDownload::EARLIEST, LATEST);
    return (shifted - ContentDownload::EARLIEST) * TICKS_PER_SECOND;
}

std::time_t FromLocalTicks(int64_t ticks) {
    const std::time_t shifted = ticks / TICKS_PER_SECOND + ContentDownload::EARLIEST;
    std::tm local{};
    gmtime_r(&shifted, &local);
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace

ContentDownload::ContentDownload(Path fileFullName)
    : fileFullName(std::move(fileFullName)), tempFileFullName(this->fileFullName.string() + TEMP_EXTENSION_NAME) {
    // A failure deletes the partial file, so that the second attempt begins afresh.
    if (!TryOpen()) TryOpen();
}

bool ContentDownload::TryOpen() {
    try {
        Open();
        return true;
    } catch (const std::system_error& error) {
        logs::Error("WebRequestDownload - OpenFile:{}\n{}", error.what(), tempFileFullName.string());
        Abandon(std::nullopt);
        return false;
    }
}

void ContentDownload::Open() {
    length = 0;
    lastModified.reset();
    create_directories(fileFullName.parent_path());
    const bool isOld = exists(tempFileFullName);
    logs::Info("WebRequestDownload - OpenFile - {} file\n{}", isOld ? "read old" : "create new",
               tempFileFullName.string());
    if (isOld) lastModified = ReadLastModified();
    if (lastModified) length = static_cast<int64_t>(file_size(tempFileFullName)) - FILE_LAST_MODIFIED_SIZE;

    file.open(tempFileFullName, std::ios::binary | std::ios::app);
    if (!file) throw std::system_error(errno, std::generic_category());
    resize_file(tempFileFullName, length);
}

std::optional<std::time_t> ContentDownload::ReadLastModified() const {
    if (file_size(tempFileFullName) <= FILE_LAST_MODIFIED_SIZE) return std::nullopt;
    std::string trailer(FILE_LAST_MODIFIED_SIZE, ' ');
    OpenForReading(tempFileFullName)
        .seekg(-FILE_LAST_MODIFIED_SIZE, std::ios::end)
        .read(trailer.data(), std::ssize(trailer));
    if (const auto ticks = text::ToInt64(trailer); ticks && *ticks >= 0) return FromLocalTicks(*ticks);
    logs::Info("WebRequestDownload - ReadLastModified: the file does not end in a time");
    return std::nullopt;
}

void ContentDownload::Truncate() {
    if (IsOpen()) resize_file(tempFileFullName, 0);
    length = 0;
}

void ContentDownload::Append(std::string_view bytes) {
    if (!file.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + tempFileFullName.string());
    }
    length += std::ssize(bytes);
}

void ContentDownload::Complete() {
    file.close();
    StagedFile::Promote(tempFileFullName, fileFullName);
}

void ContentDownload::Abandon(std::optional<std::time_t> modified) {
    const bool resumable = modified && IsOpen();
    if (resumable) file << fmt::format("{:0{}}", ToLocalTicks(*modified), FILE_LAST_MODIFIED_SIZE);
    file.close();
    std::error_code ignored;
    if (!resumable || !file) remove(tempFileFullName, ignored);
    file.clear();
}
