/*
 * Fetches a bundle's bytes and leaves the outcome in the shared request, where waiting routines
 * read it.
 */
#include "resources/bundles/bundle_request.h"

#include "engine/core/logs.h"
#include "foundation/crypt/crypt_utils.h"
#include "foundation/files/web_loader.h"

Routine BundleRequest::Send(std::shared_ptr<BundleRequest> request, std::string pathOrUrl, uint32_t crc) {
    const HttpRequest get{.url = pathOrUrl, .timeout = 60, .maxRedirects = 5};
    const std::function<void(float)> follow = [request](float fraction) { request->progress = fraction; };
    HttpResponse response;
    co_await web_loader::Fetch(get, response, follow);

    // Set before the checks below, so that bytes with a wrong CRC leave an empty `error` and no
    // bundle, which a caller can tell from a failed transfer.
    request->status = response.status;
    request->error = response.error;
    if (!response.Succeeded()) co_return;
    if (crc != 0 && crc != static_cast<uint32_t>(CryptUtils::CRC32(response.body))) {
        logs::Error("The bundle {} does not have the CRC {:X}", pathOrUrl, crc);
        co_return;
    }
    request->bundle = Bundle::FromBytes(std::move(response.body));
}
