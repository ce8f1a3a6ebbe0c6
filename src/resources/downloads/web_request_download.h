#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/files.h"
#include "engine/net/http.h"
#include "engine/platform/awake.h"
#include "engine/scene/routine.h"
#include "resources/downloads/download_clock.h"

/// Fetches one file at a time over HTTP or HTTPS, on a thread of its own, and resumes where an earlier attempt broke
/// off. The file takes its place only when it is whole. Dropping a download does not stop it; quitting does.
///
/// Any thread may call it. The callbacks run under its lock, mostly on its own thread, and may start it again.
class WebRequestDownload : public std::enable_shared_from_this<WebRequestDownload> {
public:
    enum class ErrorCodeEnum {
        None,
        Cancel,
        /// The request could not be made, or its status is of no use.
        NoResponse,
        /// The connection or the disk failed.
        DownloadError,
        TimeOut,
        Abort,
        NotFound,
        Forbidden,
        SpaceNotEnough,
        UnmatchedLength,
    };

    /// After each chunk, with the mean speed in KB/s and the progress from 0 to 1; at the body's end with 0, 0 and 1.
    using OnUpdate = std::function<void(WebRequestDownload&, int64_t bytes, float speed, float progress)>;
    using OnError = std::function<void(WebRequestDownload&)>;
    using Lock = std::recursive_mutex;

    /// How long a server may stay silent, before its reply or within it.
    static constexpr std::chrono::milliseconds TIMEOUT_TIME{30000};
    static constexpr size_t BUFFER_SIZE = 1024;

    /// A file's address is `url` and its name. An owner that has a lock of its own shares it, so that the two cannot
    /// wait for each other.
    static std::shared_ptr<WebRequestDownload> Create(std::string url, std::shared_ptr<Lock> lock = nullptr);
    /// For the downloads created from now on.
    static void SetClock(std::shared_ptr<DownloadClock> clock);

    /// Aborts what is running. The length is the server's to say, so `fullLength` is ignored. `speedLimit` is in KB/s.
    void Start(Path root, std::string localFileName, int64_t fullLength = 0, OnUpdate notify = nullptr,
               OnError error = nullptr, int64_t speedLimit = 0);
    /// `Start` at once, and a routine that waits for the end.
    Routine StartYield(Path root, std::string localFileName, int64_t fullLength = 0, OnUpdate notify = nullptr,
                       OnError error = nullptr, int64_t speedLimit = 0);
    /// Ends it before returning.
    void Abort();
    /// Ends it soon, on its own thread.
    void Cancel();

    /// Once this holds, `errorCode` is final.
    bool isDone() const { return done; }
    ErrorCodeEnum errorCode() const { return code; }
    std::string localName() const;
    Path rootPath() const;
    /// Empty when either of those two is.
    Path fullName() const;
    /// Of the whole file; -1 when the server does not say.
    int64_t length() const { return totalSize; }
    float progress() const { return fraction; }

    const std::string url;

private:
    struct Transfer;

    WebRequestDownload(std::string url, std::shared_ptr<Lock> lock);
    static Routine WaitFor(std::shared_ptr<WebRequestDownload> download);

    // On the transfer's thread.
    void Run(Transfer& transfer, const std::stop_token& stop);
    HttpResponse Request(Transfer& transfer, const std::stop_token& stop);
    /// Takes a step under the lock, unless the transfer has been given up, and tells whether it goes on.
    bool Step(Transfer& transfer, const std::function<void()>& step);
    void Watch(Transfer& transfer);
    void OnResponse(Transfer& transfer, const HttpResponse& response);
    void AcceptBody(Transfer& transfer, const HttpResponse& response);
    bool OnData(Transfer& transfer, std::string_view bytes);
    /// Answers whether the download is too fast.
    bool ReportChunk(Transfer& transfer, int64_t bytes);
    void Conclude(Transfer& transfer, const HttpResponse& response);
    void OnFinish(Transfer& transfer);

    void FailBecause(ErrorCodeEnum failure, std::string_view message);
    void OnFailed(ErrorCodeEnum failure);

    const std::shared_ptr<Lock> lock;
    const std::shared_ptr<DownloadClock> clock;
    Path root;
    std::string name;
    /// None when nothing runs. A transfer that is no longer this one is ignored until its thread notices.
    std::shared_ptr<Transfer> running;
    /// For as long as `running` is set: nobody touches the screen while a download is awaited.
    std::optional<awake::Hold> keepingAwake;

    std::atomic<bool> done = false;
    std::atomic<ErrorCodeEnum> code = ErrorCodeEnum::None;
    std::atomic<int64_t> totalSize = 0;
    std::atomic<float> fraction = 0;
};
