/*
 * Starts, ends and describes downloads for callers on any thread. Start makes a Transfer, stores
 * it in `running` and launches a thread that works on it. A transfer may change the download only
 * while it is the one in `running`, so replacing or clearing that pointer under the lock is enough
 * to cut it off. Abort does so at once, while Cancel leaves it to the transfer's thread. Waiting
 * routines poll isDone once a frame.
 */
#include "resources/downloads/web_request_download.h"

#include "engine/core/guard.h"
#include "engine/core/logs.h"
#include "engine/core/names.h"
#include "engine/core/text.h"
#include "engine/core/workers.h"
#include "resources/downloads/transfer.h"

namespace {

/// Not locked: it is set before any download exists.
std::shared_ptr<DownloadClock>& SharedClock() {
    static auto clock = std::make_shared<DownloadClock>();
    return clock;
}

}  // namespace

WebRequestDownload::WebRequestDownload(std::string url, std::shared_ptr<Lock> lock)
    : url(std::move(url)), lock(lock ? std::move(lock) : std::make_shared<Lock>()), clock(SharedClock()) {}

std::shared_ptr<WebRequestDownload> WebRequestDownload::Create(std::string url, std::shared_ptr<Lock> lock) {
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<WebRequestDownload>(new WebRequestDownload(std::move(url), std::move(lock)));
}

void WebRequestDownload::SetClock(std::shared_ptr<DownloadClock> clock) {
    SharedClock() = std::move(clock);
}

void WebRequestDownload::Start(Path newRoot, std::string localFileName, int64_t, OnUpdate notify, OnError error,
                               int64_t speedLimit) {
    const auto self = shared_from_this();
    const std::lock_guard guard(*lock);
    Abort();
    // The aborted one's callback may have tried again; this start holds over that one too.
    if (running) running->error = nullptr;
    Abort();

    done = false;
    code = ErrorCodeEnum::None;
    totalSize = 0;
    fraction = 0;
    root = std::move(newRoot);
    name = std::move(localFileName);
    // Only the address is escaped: "a b.zip" is requested as "a%20b.zip" but keeps its space on
    // disk.
    running = std::make_shared<Transfer>(
        Transfer{url + text::Replace(name, " ", "%20"), std::move(notify), std::move(error), speedLimit});
    keepingAwake.emplace();
    // Checked after `running` is set, because OnFailed takes the error callback from there. That
    // callback thus runs before Start returns.
    if (root.empty() || !files::IsSafeRelative(name)) {
        return FailBecause(ErrorCodeEnum::NoResponse, "The name is not that of a file within the folder");
    }
    running->content.emplace(fullName());
    // The thread owns both the download and its transfer, so neither goes away when the caller
    // lets go or another Start replaces `running`.
    workers::Launch([self, transfer = running](const std::stop_token& stop) { self->Run(*transfer, stop); });
}

Routine WebRequestDownload::StartYield(Path newRoot, std::string localFileName, int64_t fullLength, OnUpdate notify,
                                       OnError error, int64_t speedLimit) {
    Start(std::move(newRoot), std::move(localFileName), fullLength, std::move(notify), std::move(error), speedLimit);
    return WaitFor(shared_from_this());
}

// Static and given the pointer by value, so that the suspended routine keeps the download alive.
Routine WebRequestDownload::WaitFor(std::shared_ptr<WebRequestDownload> download) {
    while (!download->isDone()) co_await NextFrame();
}

void WebRequestDownload::Abort() {
    // Declared before the guard and so released after it: the error callback may drop the last
    // other reference while the lock is held.
    const auto self = shared_from_this();
    const std::lock_guard guard(*lock);
    if (running) OnFailed(ErrorCodeEnum::Abort);
}

void WebRequestDownload::Cancel() {
    const std::lock_guard guard(*lock);
    if (running) {
        running->canceling = true;
    } else {
        // No thread is there to set this, and a waiting routine would never end.
        done = true;
    }
}

std::string WebRequestDownload::localName() const {
    const std::lock_guard guard(*lock);
    return name;
}

Path WebRequestDownload::rootPath() const {
    const std::lock_guard guard(*lock);
    return root;
}

Path WebRequestDownload::fullName() const {
    const std::lock_guard guard(*lock);
    return root.empty() || name.empty() ? Path() : root / name;
}

void WebRequestDownload::FailBecause(ErrorCodeEnum failure, std::string_view message) {
    logs::Error("WebRequestDownload - \"{}\" download failed!\nMessage:{}", name, message);
    OnFailed(failure);
}

// Needs the lock held and `running` set.
void WebRequestDownload::OnFailed(ErrorCodeEnum failure) {
    logs::Error("OnFailed: {}", NameOf(failure));
    const auto transfer = std::exchange(running, nullptr);
    keepingAwake.reset();
    if (auto& content = transfer->content) {
        // Cancelling never loses what an earlier attempt has fetched.
        const bool keepsEarlier = !transfer->modified && transfer->canceling;
        content->Abandon(keepsEarlier ? content->LastModified() : transfer->modified);
    }
    // Everything is settled before the callback, which may call Start; setting these afterwards
    // would mark the new download as ended.
    code = failure;
    done = true;
    logs::Error("{}{}\n==>ERROR_CODE:{}", url, name, NameOf(failure));
    if (transfer->error) Guarded([&] { transfer->error(*this); });
}
