#pragma once

#include <functional>

#include "engine/ui/raw_image.h"

/// A picture on a canvas fetched by its web address, with rounded corners, inset by `extend`.
class WebImage : public RawImage {
public:
    using FetchImageAction = std::function<std::shared_ptr<Texture>(const std::string&)>;
    using CacheImageAction = std::function<void(std::shared_ptr<Texture>, const std::string&, bool)>;

    /// Tries of the default fetch for one address.
    static constexpr int FETCH_TRIES = 3;

    static void Describe(Type<WebImage>& type);

    std::optional<Vec2> NativeSize() const override;

    std::string url;
    /// Answers from a cache; with no answer the picture is downloaded.
    FetchImageAction fetchImageAction;
    /// Is given what was downloaded.
    CacheImageAction cacheImageAction;
    Vec2 extend{0, 0};

protected:
    void Build(UiMesh& mesh) override;

private:
    void OnPhysicsStep() override;
    Routine DefaultFetch(std::string address);
    Routine FetchOnce(std::string address);

    std::string lastFetched;
    bool hasFetched = false;
};
