#pragma once

#include "resources/downloads/content_download.h"
#include "resources/downloads/web_request_download.h"

/// What one `Start` of a download works with.
struct WebRequestDownload::Transfer {
    enum class Phase {
        /// Asking for the whole resource, unless the partial file is still current.
        Asking,
        /// It is, so the rest is to be asked for.
        Unchanged,
        AskingForRest,
        Receiving,
    };

    std::string address;
    OnUpdate notify;
    OnError error;
    int64_t speedLimit = 0;
    /// None when the name was refused.
    std::optional<ContentDownload> content;

    Phase phase = Phase::Asking;
    bool canceling = false;
    /// The server's, once a body is being received.
    std::optional<std::time_t> modified;
    int64_t resumeOffset = 0;
    int64_t completedSize = 0;
    DownloadClock::Seconds beginTime{};
    DownloadClock::Seconds lastHeard{};
};
