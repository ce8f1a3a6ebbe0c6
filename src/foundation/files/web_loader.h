#pragma once

#include "engine/net/http.h"
#include "engine/scene/routine.h"

/// Fetches what a location names: a path, a "file://" address or an address on a server.
/// A file answers as a server would, with 404 when it is missing.
namespace web_loader {

/// Whether the location has a scheme, and so is no plain path.
bool IsAddress(std::string_view location);
/// The file that the location names; none when it lies on a server.
std::optional<std::string> LocalPath(std::string_view location);

HttpResponse FetchNow(const HttpRequest& request);
/// Takes at least one frame, and calls `onProgress` in each with the fraction received.
Routine Fetch(HttpRequest request, HttpResponse& response, std::function<void(float)> onProgress = nullptr);

}  // namespace web_loader
