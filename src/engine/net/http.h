#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST.
    std::optional<std::string> body;
    std::map<std::string, std::string> headers;
    /// For the whole exchange, in real seconds; 0 for no limit.
    double timeout = 0;
    int maxRedirects = 32;
    /// The most that is kept in `HttpResponse::body`; a longer reply fails.
    size_t maxBodyBytes = 256 << 20;
};

struct HttpResponse {
    enum class Failure { None, BadAddress, Network, TimedOut, Stopped };

    Failure failure = Failure::None;
    /// Empty after a whole exchange with a status below 400.
    std::string error;
    int status = 0;
    /// Of the last reply after redirects, with names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
    /// The failure is that the server closed the connection before the end of the body.
    bool endedEarly = false;

    bool Succeeded() const { return error.empty(); }
    /// Empty when the header is absent.
    std::string Header(std::string_view name) const;
};

/// Follows an exchange as it goes, on the thread that performs it. Answering false stops the exchange.
struct HttpObserver {
    /// Once, with the status and headers.
    std::function<bool(const HttpResponse&)> onHeaders;
    /// Takes the body piece by piece, in place of `HttpResponse::body`.
    std::function<bool(std::string_view)> onData;
    /// Many times a second, even while nothing arrives, with the fraction received (0 when that is not known).
    std::function<bool(float)> onProgress;
};

/// HTTP and HTTPS only, redirects included, with certificates checked. Any thread may use these.
namespace http {

/// Blocks until the exchange is over. `HttpFetch` is the form for routines.
HttpResponse Perform(const HttpRequest& request, const HttpObserver& observer = {}, std::stop_token stop = {});

/// Whether the machine is on a network. An address on the machine itself can always be reached.
bool IsReachable(std::string_view url = "");

/// How many exchanges are under way, and how many were ever begun.
int ActiveCount();
int TotalCount();

}  // namespace http
