#include "foundation/files/web_loader.h"

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/net/http_fetch.h"

namespace web_loader {

bool IsAddress(std::string_view location) {
    return text::Contains(location, "://");
}

std::optional<std::string> LocalPath(std::string_view location) {
    constexpr std::string_view FILE_SCHEME = "file://";
    if (location.starts_with(FILE_SCHEME)) return std::string(location.substr(FILE_SCHEME.size()));
    return IsAddress(location) ? std::nullopt : std::optional<std::string>(location);
}

HttpResponse FetchNow(const HttpRequest& request) {
    const auto path = LocalPath(request.url);
    if (!path) return http::Perform(request);
    if (auto bytes = files::Read(*path)) return {.status = 200, .body = std::move(*bytes)};
    return {.error = "Cannot read the file", .status = files::Exists(*path) ? 403 : 404};
}

Routine Fetch(HttpRequest request, HttpResponse& response, std::function<void(float)> onProgress) {
    std::optional<HttpFetch> remote;
    if (!LocalPath(request.url)) remote.emplace(request);
    do {
        if (onProgress) onProgress(remote ? remote->Progress() : 0);
        co_await NextFrame();
    } while (remote && !remote->IsDone());
    response = remote ? remote->Response() : FetchNow(request);
}

}  // namespace web_loader
