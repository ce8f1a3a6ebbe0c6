#pragma once

#include <atomic>
#include <thread>

#include "engine/net/http.h"
#include "engine/scene/routine.h"

/// A request that runs in the background from its construction and stops with its destruction. As a local of a
/// routine it therefore ends with the routine's owner:
///
///     HttpFetch fetch(request);
///     co_await fetch;
///     if (fetch.Response().Succeeded()) ...
class HttpFetch {
public:
    explicit HttpFetch(HttpRequest request);

    bool IsDone() const { return done; }
    /// From 0 to 1.
    float Progress() const { return done ? 1 : progress.load(); }
    /// Throws until the fetch is done.
    const HttpResponse& Response() const;
    Wait operator co_await() const;

private:
    HttpResponse response;
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false;
    std::jthread worker;
};
