/*
 * Carries one download from its first request to success or failure, on the transfer's own thread.
 * Run sends a conditional request and, if the partial file is still current, a second one for the
 * rest. Headers, data and progress ticks all pass through Step, which takes the lock and turns
 * away a transfer that is no longer `running`. The phase decides what a reply means, and bytes are
 * written only while it is Receiving. Conclude settles what the callbacks have left open.
 */
#include "resources/downloads/transfer.h"

#include <cinttypes>

#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/net/http_date.h"

namespace {

enum Status { OK = 200, PARTIAL_CONTENT = 206, NOT_MODIFIED = 304, FORBIDDEN = 403, NOT_FOUND = 404 };

constexpr int64_t UNKNOWN_LENGTH = -1;
constexpr double BYTES_PER_KB = 1024;
constexpr std::chrono::milliseconds THROTTLE_PAUSE{100};

/// Where a reply's body lies in the resource.
struct BodySpan {
    int64_t first = 0;
    int64_t total = UNKNOWN_LENGTH;
};

/// `first` is where it lies unless the reply says otherwise.
BodySpan SpanOf(const HttpResponse& response, int64_t first) {
    BodySpan span{first};
    const int64_t bodyLength = text::ToInt64(response.Header("Content-Length")).value_or(UNKNOWN_LENGTH);
    // Comparing with the difference keeps the sum from overflowing. With `first` at 1000 and a
    // body of 500 bytes, the total is 1500.
    if (bodyLength >= 0 && bodyLength <= INT64_MAX - first) span.total = first + bodyLength;
    if (response.status == PARTIAL_CONTENT) {
        // "bytes 1000-1499/1500" gives 1000 and 1500. When the total is "*", nothing matches there
        // and the sum from above stands. Eighteen digits fit in an int64_t.
        std::sscanf(response.Header("Content-Range").c_str(), "bytes %18" SCNd64 "-%*[0-9]/%18" SCNd64, &span.first,
                    &span.total);
    }
    return span;
}

}  // namespace

void WebRequestDownload::Run(Transfer& transfer, const std::stop_token& stop) {
    HttpResponse response = Request(transfer, stop);
    // The phase changes before the second request, so that Request asks for a range and a second
    // 304 fails instead of looping.
    if (transfer.phase == Transfer::Phase::Unchanged) {
        transfer.phase = Transfer::Phase::AskingForRest;
        response = Request(transfer, stop);
    }
    // Step skips this if a callback has already ended the transfer. A body that came whole still
    // finishes despite a stop, because Conclude tests for that first.
    Step(transfer, [&] {
        // The game is quitting.
        transfer.canceling |= stop.stop_requested();
        Conclude(transfer, response);
    });
}

HttpResponse WebRequestDownload::Request(Transfer& transfer, const std::stop_token& stop) {
    // Without compression, Content-Length and range offsets count the same bytes as the file on
    // disk.
    HttpRequest request{.url = transfer.address, .headers = {{"Accept-Encoding", "identity"}, {"Connection", "close"}}};
    const bool wanted = Step(transfer, [&] {
        // Reset for each request, so the second one gets the full time-out and its own mean speed.
        transfer.beginTime = transfer.lastHeard = clock->Now();
        if (transfer.phase == Transfer::Phase::AskingForRest) {
            // With 1000 bytes on disk this is "bytes=1000-": all from offset 1000 on.
            request.headers["Range"] = fmt::format("bytes={}-", transfer.content->Length());
        } else {
            const std::time_t since = transfer.content->LastModified().value_or(ContentDownload::EARLIEST);
            request.headers["If-Modified-Since"] = http::FormatDate(since);
        }
    });
    if (!wanted || stop.stop_requested()) return {.failure = HttpResponse::Failure::Stopped};

    const HttpObserver observer{
        .onHeaders = [&](const HttpResponse& reply) { return Step(transfer, [&] { OnResponse(transfer, reply); }); },
        .onData = [&](std::string_view bytes) { return !stop.stop_requested() && OnData(transfer, bytes); },
        .onProgress = [&](float) { return Step(transfer, [&] { Watch(transfer); }); },
    };
    return http::Perform(request, observer, stop);
}

bool WebRequestDownload::Step(Transfer& transfer, const std::function<void()>& step) {
    const std::lock_guard guard(*lock);
    // Cancel merely sets a flag; it takes effect here, before the next step.
    if (running.get() == &transfer && transfer.canceling) OnFailed(ErrorCodeEnum::Cancel);
    if (running.get() != &transfer) return false;
    try {
        step();
    } catch (const std::exception& error) {
        // The step may have ended this transfer before it threw. FailBecause would then hit a
        // newer download or find none, so the error goes up instead.
        if (running.get() != &transfer) throw;
        FailBecause(ErrorCodeEnum::DownloadError, error.what());
    }
    return running.get() == &transfer;
}

void WebRequestDownload::Watch(Transfer& transfer) {
    if (clock->Now() - transfer.lastHeard >= TIMEOUT_TIME) OnFailed(ErrorCodeEnum::TimeOut);
}

void WebRequestDownload::OnResponse(Transfer& transfer, const HttpResponse& response) {
    switch (response.status) {
        // A 200 brings the whole file, so the partial one is emptied and the offset in AcceptBody
        // becomes 0.
        case OK: transfer.content->Truncate(); [[fallthrough]];
        case PARTIAL_CONTENT: return AcceptBody(transfer, response);
        case NOT_MODIFIED:
            if (transfer.phase == Transfer::Phase::AskingForRest) return OnFailed(ErrorCodeEnum::Abort);
            // With nothing to resume, asking again would only get the same answer.
            if (transfer.content->Length() == 0) return OnFailed(ErrorCodeEnum::NoResponse);
            transfer.phase = Transfer::Phase::Unchanged;
            return;
        case FORBIDDEN: return OnFailed(ErrorCodeEnum::Forbidden);
        case NOT_FOUND: return OnFailed(ErrorCodeEnum::NotFound);
        default: return OnFailed(ErrorCodeEnum::NoResponse);
    }
}

void WebRequestDownload::AcceptBody(Transfer& transfer, const HttpResponse& response) {
    transfer.resumeOffset = transfer.content->Length();
    const BodySpan span = SpanOf(response, transfer.resumeOffset);
    // Appending from any other offset would leave a gap or repeat bytes. Step turns the exception
    // into DownloadError.
    if (span.first != transfer.resumeOffset) throw std::runtime_error("The server sent another range");
    totalSize = span.total;
    // From here on a failure hands this date to the partial file, for a later attempt to ask with.
    // Without a readable header the current time is used.
    transfer.modified = http::ParseDate(response.Header("Last-Modified")).value_or(std::time(nullptr));
    transfer.phase = Transfer::Phase::Receiving;
}

// What has come is written in one go, but reported and throttled chunk by chunk.
bool WebRequestDownload::OnData(Transfer& transfer, std::string_view bytes) {
    if (transfer.phase != Transfer::Phase::Receiving) return false;
    bool goesOn = Step(transfer, [&] {
        if (!transfer.content->IsOpen()) logs::Error("WebRequestDownload - rs.FS==null  {}", name);
        transfer.content->Append(bytes);
    });
    // 2500 bytes are reported as 1024, 1024 and 452.
    for (size_t reported = 0; goesOn && reported < bytes.size(); reported += BUFFER_SIZE) {
        const auto chunk = static_cast<int64_t>(std::min(BUFFER_SIZE, bytes.size() - reported));
        bool tooFast = false;
        goesOn = Step(transfer, [&] { tooFast = ReportChunk(transfer, chunk); });
        // Sleeps outside Step, so the lock is free for other threads meanwhile.
        if (goesOn && tooFast) clock->Sleep(THROTTLE_PAUSE);
    }
    // Taken after the pauses and callbacks, so that Watch does not count them as the server's
    // silence.
    transfer.lastHeard = clock->Now();
    return goesOn;
}

bool WebRequestDownload::ReportChunk(Transfer& transfer, int64_t bytes) {
    // Keeps the speed finite when the clock has not moved yet.
    constexpr double SHORTEST_TIME = 1e-6;
    transfer.completedSize += bytes;
    const double seconds = std::max((clock->Now() - transfer.beginTime).count(), SHORTEST_TIME);
    const double speed = static_cast<double>(transfer.completedSize) / BYTES_PER_KB / seconds;
    // Progress includes the resumed bytes, speed does not: 1000 resumed and 250 new of 2000 give
    // 0.625. Without a known length the fraction stays as it was.
    if (totalSize > 0) fraction = static_cast<float>(transfer.resumeOffset + transfer.completedSize) / totalSize;
    if (transfer.notify) transfer.notify(*this, bytes, static_cast<float>(speed), fraction);
    // A limit below 1 means none. The speed is a mean since the request began, so a fast spell
    // after a slow one may pass unthrottled.
    return transfer.speedLimit >= 1 && speed > static_cast<double>(transfer.speedLimit);
}

void WebRequestDownload::Conclude(Transfer& transfer, const HttpResponse& response) {
    using Failure = HttpResponse::Failure;
    // With a known length, OnFinish can tell a short body by comparing sizes. Without one, a
    // broken connection has to count as a failure.
    const bool isShort = response.endedEarly && totalSize != UNKNOWN_LENGTH;
    if (transfer.phase == Transfer::Phase::Receiving && (response.failure == Failure::None || isShort)) {
        OnFinish(transfer);
    } else if (transfer.canceling) {
        OnFailed(ErrorCodeEnum::Cancel);
    } else {
        const bool wasMade = response.failure != Failure::BadAddress;
        FailBecause(wasMade ? ErrorCodeEnum::DownloadError : ErrorCodeEnum::NoResponse, response.error);
    }
}

void WebRequestDownload::OnFinish(Transfer& transfer) {
    if (totalSize == UNKNOWN_LENGTH || totalSize == transfer.content->Length()) {
        // Comes before `running` is cleared: if it throws, Step can still report the failure.
        transfer.content->Complete();
        running = nullptr;
        keepingAwake.reset();
        fraction = 1;
        // Set last, because other threads poll it without the lock and then read the rest.
        done = true;
    } else {
        // What came of a short body is sound, and is resumed.
        if (transfer.content->Length() > totalSize) transfer.modified.reset();
        OnFailed(ErrorCodeEnum::UnmatchedLength);
    }
    if (transfer.notify) transfer.notify(*this, 0, 0, 1);
}
