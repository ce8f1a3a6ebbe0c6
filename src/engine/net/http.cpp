/*
 * Performs HTTP exchanges with libcurl, blocking the calling thread. `Perform` checks the scheme
 * and hands the request to an `Exchange`, which drives one transfer in short waits, so that a stop
 * request or the observer can end it. Body bytes come back through a callback, which takes the
 * headers first. However it ends, the outcome is put into a single `HttpResponse`.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/guard.h"
#include "engine/core/text.h"

namespace {

using Failure = HttpResponse::Failure;

// The deleter is a type that converts to the function pointer `FREE`, so the handle needs no room
// for it and no deleter argument.
template <class T, auto FREE>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(FREE), FREE>>;

// The longest wait between two progress calls, which makes about 50 a second when nothing arrives.
constexpr int POLL_MILLISECONDS = 20;
constexpr int FIRST_ERROR_STATUS = 400;
constexpr const char* PROTOCOLS = "http,https";

std::atomic<int> activeCount = 0;
std::atomic<int> totalCount = 0;

// One transfer, from construction to destruction. It keeps references to the request and the
// observer, and libcurl keeps pointers to the request's body, the header list and this object, so
// all of them must stay in place until it is gone.
class Exchange {
public:
    Exchange(const HttpRequest& request, const HttpObserver& observer) : request(request), observer(observer) {
        ++activeCount;
        ++totalCount;
        Configure();
        curl_multi_add_handle(multi.get(), easy.get());
    }

    ~Exchange() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi.get(), easy.get());
        --activeCount;
    }

    HttpResponse Run(const std::stop_token& stop) {
        // Cuts the wait in `curl_multi_poll` short when another thread asks for a stop.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        // An exchange that finishes within this call counts as finished, even if a stop was
        // requested meanwhile.
        for (int running = 1; curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0;) {
            curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
            if (stop.stop_requested() || (observer.onProgress && !observer.onProgress(Progress()))) {
                return Fail(Failure::Stopped, "The request was stopped");
            }
        }
        int waiting = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &waiting);
        // There is no message when the multi handle itself failed; that is reported as a network
        // failure.
        return Conclude(outcome ? outcome->data.result : CURLE_FAILED_INIT);
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void Configure() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
        // libcurl wants whole milliseconds: 2.5 seconds become 2500, and 0 sets no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Exchanges run on any thread, while signals would concern the whole process.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Stopping must not wait for a slow name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBytes);
        if (request.body) {
            // With the size given, the body may contain zero bytes. `CURLOPT_POSTFIELDS` keeps the
            // pointer and makes no copy.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            Set(CURLOPT_POSTFIELDS, request.body->data());
        }
        for (const auto& [name, value] : request.headers) {
            // Appending returns the head of the same list, so the pointer must be released first,
            // or `reset` would free the list just extended.
            headerLines.reset(curl_slist_append(headerLines.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headerLines.get());
    }

    static size_t OnBytes(char* bytes, size_t, size_t count, void* exchange) {
        // Stays false unless `Receive` runs to its end and agrees, so a piece that could not be
        // handled aborts the transfer.
        bool goOn = false;
        Guarded([&] { goOn = static_cast<Exchange*>(exchange)->Receive({bytes, count}); });
        return goOn ? count : CURL_WRITEFUNC_ERROR;
    }

    bool Receive(std::string_view bytes) {
        if (!TakeHeaders()) return false;
        if (observer.onData) return Heed(observer.onData(bytes));
        response.body += bytes;
        // With a limit of 10, two pieces of 6 bytes fail at 12, while exactly 10 pass. The limit
        // does not apply when `onData` takes the body.
        return response.body.size() <= request.maxBodyBytes;
    }

    bool TakeHeaders() {
        // A status means that the headers were taken already, which keeps `onHeaders` to a single
        // call.
        if (response.status != 0) return true;
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // The -1 selects the last reply after redirects. A name that occurs twice keeps its later
        // value.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header));) {
            response.headers[text::Lower(header->name)] = header->value;
        }
        return !observer.onHeaders || Heed(observer.onHeaders(response));
    }

    bool Heed(bool goOn) {
        // libcurl reports any refused piece as a write error; this tells the observer's wish from
        // a body that is too long.
        stoppedByObserver |= !goOn;
        return goOn;
    }

    float Progress() const {
        curl_off_t received = 0;
        curl_off_t expected = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // The expected size is -1 when the server did not state it. 50 of 200 bytes give 0.25.
        return expected > 0 ? static_cast<float>(received) / expected : 0;
    }

    HttpResponse Conclude(CURLcode code) {
        // A reply without a body never reaches `Receive`. This comes before the test of
        // `stoppedByObserver`, since `onHeaders` may refuse here.
        if (code == CURLE_OK) TakeHeaders();
        response.endedEarly = code == CURLE_PARTIAL_FILE;
        if (stoppedByObserver) return Fail(Failure::Stopped, "The request was stopped");
        if (code == CURLE_OPERATION_TIMEDOUT) return Fail(Failure::TimedOut, curl_easy_strerror(code));
        if (code != CURLE_OK) return Fail(Failure::Network, curl_easy_strerror(code));
        // An error status sets `error` but leaves `failure` at None, and the body is kept.
        if (response.status >= FIRST_ERROR_STATUS) response.error = fmt::format("HTTP status {}", response.status);
        return std::move(response);
    }

    HttpResponse Fail(Failure failure, const char* error) {
        response.failure = failure;
        response.error = error;
        return std::move(response);
    }

    const HttpRequest& request;
    const HttpObserver& observer;
    HttpResponse response;
    bool stoppedByObserver = false;
    Owned<curl_slist, &curl_slist_free_all> headerLines;
    Owned<CURLM, &curl_multi_cleanup> multi{curl_multi_init()};
    Owned<CURL, &curl_easy_cleanup> easy{curl_easy_init()};
};

/// Empty when the address is malformed or lacks that part.
std::string PartOf(std::string_view url, CURLUPart part) {
    const Owned<CURLU, &curl_url_cleanup> parsed(curl_url());
    // An address without a scheme, such as "example.com/x", is refused here.
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return "";
    char* found = nullptr;
    curl_url_get(parsed.get(), part, &found, 0);
    const Owned<char, &curl_free> owned(found);
    return found ? found : "";
}

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, &freeifaddrs> interfaces(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Running but not loopback: the loopback interface has both bits set and so does not
        // match.
        if ((entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    const auto found = headers.find(text::Lower(name));
    return found == headers.end() ? "" : found->second;
}

namespace http {

HttpResponse Perform(const HttpRequest& request, const HttpObserver& observer, std::stop_token stop) {
    const std::string scheme = PartOf(request.url, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return {Failure::BadAddress, "Not an HTTP address: " + request.url};

    static std::once_flag initialised;
    // Must be over before the first handle is made; threads that arrive meanwhile wait for it.
    std::call_once(initialised, curl_global_init, CURL_GLOBAL_DEFAULT);
    return Exchange(request, observer).Run(stop);
}

bool IsReachable(std::string_view url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    // libcurl leaves the brackets on an IPv6 host.
    const bool isLocal = url.starts_with("file:") || host == "localhost" || host == "127.0.0.1" || host == "[::1]";
    return isLocal || HasNetworkInterface();
}

int ActiveCount() {
    return activeCount;
}

int TotalCount() {
    return totalCount;
}

}  // namespace http
