/*
 * Sends HTTP requests and hands usable replies to callbacks, keeping no state between calls. A
 * request passes CanSend, is built by Post, Get or GetImage, and is then awaited, or performed in
 * place by SyncPostText. The callback runs inside a try block, so what a parser or handler throws
 * ends in the log instead of leaving the routine. The signing layer at the end computes a
 * signature over the body and passes both on to the plain transport.
 */
#include "promotion/promote_requests.h"

#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "engine/net/http_fetch.h"
#include "engine/render/texture.h"
#include "foundation/crypt/crypt_utils.h"
#include "promotion/promote_manager.h"

namespace YUVEX::CommonRequests {

namespace {

constexpr const char* NOT_REACHABLE = "Internet not reachable!";
constexpr const char* EMPTY_REPLY = "  <- MOREGAME: response->";

// The address checks come before the reachability test, so a malformed address never gets that
// far. An empty address returns false without a log line; the other two refusals are logged here,
// so callers just stop.
bool CanSend(const std::string& url) {
    if (url.empty()) return false;
    if (!IsWebAddress(url)) {
        logs::Error("Not an http address: {}", url);
        return false;
    }
    if (!http::IsReachable(url)) {
        logs::Error("{}", NOT_REACHABLE);
        return false;
    }
    return true;
}

std::string Failure(const std::string& url, const HttpResponse& response) {
    return fmt::format("{}  \n< {}  <- MOREGAME: {} {}", url, response.status, response.error, response.body);
}

// An empty signKeyValue leaves the signature header out altogether, whatever signKey says. The
// request follows at most one redirect, a limit that SyncPostText replaces.
HttpRequest Post(const std::string& url, std::string data, const std::string& signKey,
                 const std::string& signKeyValue) {
    HttpRequest request{.url = url, .body = std::move(data), .timeout = TIMEOUT_SECONDS, .maxRedirects = 1};
    request.maxBodyBytes = MAX_REPLY_BYTES;
    request.headers["Content-Type"] = "application/json;charset=utf-8";
    if (!signKeyValue.empty()) request.headers[signKey] = signKeyValue;
    return request;
}

// Unlike Post and GetImage, this leaves maxRedirects at the default of HttpRequest.
HttpRequest Get(const std::string& url) {
    HttpRequest request{.url = url, .timeout = TIMEOUT_SECONDS};
    request.maxBodyBytes = MAX_REPLY_BYTES;
    return request;
}

HttpRequest GetImage(const std::string& url) {
    HttpRequest request{.url = url, .timeout = TIMEOUT_SECONDS, .maxRedirects = 1};
    request.maxBodyBytes = MAX_REPLY_BYTES;
    return request;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    const std::string scheme = text::Lower(url.substr(0, url.find(':')));
    return url.find(':') != std::string_view::npos && (scheme == "http" || scheme == "https");
}

namespace {

// The parameters are taken by value because the routine outlives the call that starts it and still
// needs url and onReply after the wait. The request is moved into the fetch, so url is kept apart
// for the log.
Routine Answer(std::string url, HttpRequest request, std::function<void(const std::string&)> onReply) {
    HttpFetch fetch(std::move(request));
    co_await fetch;

    const HttpResponse& response = fetch.Response();
    if (!response.Succeeded()) co_return logs::Error("{}", Failure(url, response));
    // An empty reply ends quietly here, whereas GetText and SyncPostText log it as an error.
    if (response.body.empty()) co_return;
    try {
        onReply(response.body);
    } catch (const std::exception& error) {
        logs::Error("{}\n-> {}\n\n\n{}", url, error.what(), response.body);
    }
}

}  // namespace

Routine PostText(std::string url, std::string data, std::string signKey, std::string signKeyValue,
                 std::function<void(const std::string&)> onReply) {
    if (!CanSend(url)) co_return;
    co_await Answer(url, Post(url, std::move(data), signKey, signKeyValue), std::move(onReply));
}

Routine GetText(std::string url, std::function<void(const std::string&)> onReply) {
    if (!CanSend(url)) co_return;
    HttpFetch fetch(Get(url));
    co_await fetch;

    const HttpResponse& response = fetch.Response();
    // A failed GET is logged as a warning, a failed POST as an error.
    if (!response.Succeeded()) co_return logs::Warning("{}", Failure(url, response));
    if (response.body.empty()) co_return logs::Error("{}{}{}", url, EMPTY_REPLY, response.body);
    try {
        onReply(response.body);
    } catch (const std::exception& error) {
        logs::Error("{}", error.what());
    }
}

void SyncPostText(const std::string& url, const std::string& data,
                  const std::function<void(const std::string&)>& onReply) {
    if (!CanSend(url)) return;
    // The empty signKeyValue makes Post leave the signature header out.
    HttpRequest request = Post(url, data, "", "");
    // Puts back the default redirect limit in place of the single redirect that Post allows.
    request.maxRedirects = HttpRequest().maxRedirects;
    const HttpResponse response = http::Perform(request);
    if (!response.Succeeded()) return logs::Error("{}", Failure(url, response));
    if (response.body.empty()) return logs::Error("{}{}{}", url, EMPTY_REPLY, response.body);
    try {
        logs::Info("{}  \n{}\n->\n{}", url, data, response.body);
        onReply(response.body);
    } catch (const std::exception& error) {
        logs::Error("{}", error.what());
    }
}

Routine RequestImage(std::string url, std::function<void(std::shared_ptr<Texture>, const std::string&)> callback) {
    // Tested before CanSend, which would drop an empty address without a word.
    if (url.empty()) co_return logs::Warning("You are request a null/empty url of image!");
    if (!CanSend(url)) co_return;
    HttpFetch fetch(GetImage(url));
    co_await fetch;

    const HttpResponse& response = fetch.Response();
    if (!response.Succeeded()) co_return logs::Warning("{}", Failure(url, response));
    try {
        const std::shared_ptr<Texture> texture = Texture::FromFile(response.body);
        // The width must exceed the minimum: a picture 64 wide is dropped and one 65 wide is
        // delivered. A null or too narrow texture is dropped without a log line, so a caller can't
        // count on one callback per request.
        if (texture && texture->Width() > MIN_IMAGE_WIDTH) callback(texture, url);
    } catch (const std::exception& error) {
        logs::Error("{}", error.what());
    }
}

}  // namespace YUVEX::CommonRequests

namespace MoreGame::Requests {

// The order is part of the signature: body "{}" with key "k" hashes "{}k", and swapping the two
// gives another value. The body must be exactly the text that is sent.
std::string GetSignValue(std::string_view appKey, std::string_view body) {
    return text::Lower(CryptUtils::Md5(std::string(body) + std::string(appKey)));
}

template <class T>
Routine RequestInfo(std::string url, std::string data, std::function<void(const T&)> callback, std::string appKey) {
    // Stays empty without an appKey, which makes Post send the request unsigned. It has to be
    // computed before data is moved into the call below.
    std::string signature;
    if (!appKey.empty()) {
        signature = GetSignValue(appKey, data);
        PromoteManager::Log("KEY: " + signature + "  <-  " + data);
    }
    return YUVEX::CommonRequests::RequestInfo<T>(std::move(url), std::move(data), "sign", std::move(signature),
                                                 std::move(callback));
}

Routine RequestAppImages(std::vector<MoreGameBaseItem> items,
                         std::function<void(std::shared_ptr<Texture>, const std::string&)> callback) {
    // Gathers the addresses first, icon before banner for each game, so that an empty list ends
    // the routine before any network check.
    std::vector<std::string> addresses;
    for (const MoreGameBaseItem& item : items) {
        for (const std::string* address : {&item.icon, &item.banPic}) {
            if (!address->empty()) addresses.push_back(*address);
        }
    }
    if (addresses.empty()) co_return;
    // One test with the first address stops the whole batch with a single message when the network
    // is down, instead of one message per picture.
    if (!http::IsReachable(addresses.front())) co_return PromoteManager::LogError(YUVEX::CommonRequests::NOT_REACHABLE);
    // Each download is awaited before the next starts. A picture that fails is logged by
    // RequestImage and the loop goes on. The callback is copied for each call because it is needed
    // again.
    for (const std::string& address : addresses) co_await YUVEX::CommonRequests::RequestImage(address, callback);
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A new reply type needs its own line.
template Routine RequestInfo<JSONObject>(std::string, std::string, std::function<void(const JSONObject&)>, std::string);
template Routine RequestInfo<ReportResponseModel>(std::string, std::string,
                                                  std::function<void(const ReportResponseModel&)>, std::string);

}  // namespace MoreGame::Requests
