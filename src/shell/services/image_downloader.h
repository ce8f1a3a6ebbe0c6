#pragma once

#include <deque>

#include "engine/net/http.h"
#include "foundation/singletons/scene_singleton.h"

class Texture;

/// Downloads pictures into textures in the order asked, starting one in each frame.
class ImageDownloader : public SceneSingleton<ImageDownloader> {
public:
    /// Is not called for a download that fails.
    using Callback = std::function<void(std::shared_ptr<Texture>)>;

    /// The most downloads that run at once.
    static constexpr int MAX_REQUEST = 10;

    void GetOne(std::string url, Callback callback) { Enqueue(std::move(url), std::move(callback)); }
    /// Addresses beyond the callbacks get none.
    void GetAll(const std::vector<std::string>& urls, const std::vector<Callback>& callbacks);
    void Enqueue(std::string url, Callback callback) { mQueue.push_back({std::move(url), std::move(callback)}); }

    Event<const HttpRequest&, const std::string&> OnError;
    Event<const HttpRequest&, std::shared_ptr<Texture>> OnDone;

private:
    struct TaskInfo {
        std::string url;
        Callback callback;
    };

    void OnFrame() override;
    Routine Download(TaskInfo task);

    std::deque<TaskInfo> mQueue;
    int mCurrentCount = 0;
};
