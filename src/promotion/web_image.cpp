#include "promotion/web_image.h"

#include "engine/core/logs.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_mesh.h"
#include "promotion/g.h"
#include "promotion/promote_requests.h"

void WebImage::Describe(Type<WebImage>& type) {
    type.Base<RawImage>()
        .Field("url", &WebImage::url)
        .Field("extend", &WebImage::extend)
        .Watch("lastFetched", &WebImage::lastFetched);
}

std::optional<Vec2> WebImage::NativeSize() const {
    if (!texture) return std::nullopt;
    return texture->Size() + extend;
}

void WebImage::Build(UiMesh& mesh) {
    const Rect& area = GetRect().Area();
    RawImage::Build(mesh);
    if (extend.x > area.width || extend.y > area.height || area.width <= 0 || area.height <= 0) return;
    const Vec2 pivot = area.Min() + GetRect().Pivot() * area.Size();
    const Vec2 scale = (area.Size() - extend) / area.Size();
    for (Vertex& vertex : mesh.Vertices()) vertex.position = pivot + (vertex.position - pivot) * scale;
}

void WebImage::OnPhysicsStep() {
    if (url.empty() || url == lastFetched) return;
    lastFetched = url;
    if (fetchImageAction) {
        if (auto cached = fetchImageAction(url)) {
            texture = std::move(cached);
            return;
        }
    }
    StartRoutine(DefaultFetch(url));
}

Routine WebImage::DefaultFetch(std::string address) {
    if (!http::IsReachable(address)) co_return;
    for (int attempt = 0; attempt < FETCH_TRIES && !hasFetched; ++attempt) {
        co_await FetchOnce(address);
        co_await Seconds(G::HalfSeconds);
    }
}

Routine WebImage::FetchOnce(std::string address) {
    logs::Info("Fetching: {}", address);
    return YUVEX::CommonRequests::RequestImage(address,
                                               [this](std::shared_ptr<Texture> fetched, const std::string& at) {
                                                   hasFetched = true;
                                                   texture = fetched;
                                                   if (cacheImageAction)
                                                       cacheImageAction(std::move(fetched), at, false);
                                               });
}
