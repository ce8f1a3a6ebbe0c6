/*
 * Performs a blocking HTTP exchange on a thread of its own, while routines wait for the `done`
 * flag.
 */
#include "engine/net/http_fetch.h"

#include <stdexcept>

HttpFetch::HttpFetch(HttpRequest request)
    : worker([this, request = std::move(request)](const std::stop_token& stop) {
          const auto noteProgress = [this](float fraction) {
              progress = fraction;
              return true;
          };
          response = http::Perform(request, {.onProgress = noteProgress}, stop);
          // Set last: whoever sees it true can read `response`, which the thread no longer
          // changes.
          done = true;
      }) {}

const HttpResponse& HttpFetch::Response() const {
    if (!done) throw std::logic_error("the fetch is not done yet");
    return response;
}

Wait HttpFetch::operator co_await() const {
    return Until([this] { return IsDone(); });
}
