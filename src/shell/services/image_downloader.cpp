/*
 * Queues download requests and starts at most one in a frame, while fewer than MAX_REQUEST are
 * running. Each runs as a routine that turns the reply into a texture, then reports to its own
 * callback and to the shared events.
 */
#include "shell/services/image_downloader.h"

#include "engine/core/logs.h"
#include "engine/render/texture.h"
#include "foundation/files/web_loader.h"

void ImageDownloader::GetAll(const std::vector<std::string>& urls, const std::vector<Callback>& callbacks) {
    for (size_t index = 0; index < urls.size(); ++index) {
        Enqueue(urls[index], index < callbacks.size() ? callbacks[index] : nullptr);
    }
}

void ImageDownloader::OnFrame() {
    if (mQueue.empty() || mCurrentCount >= MAX_REQUEST) return;
    TaskInfo task = std::move(mQueue.front());
    mQueue.pop_front();
    StartRoutine(Download(std::move(task)));
}

Routine ImageDownloader::Download(TaskInfo task) {
    logs::Info("Start: {}", task.url);
    const HttpRequest request{task.url};
    HttpResponse response;
    ++mCurrentCount;
    co_await web_loader::Fetch(request, response);
    // The slot is given back before the reply is examined, so a failed download frees it too.
    --mCurrentCount;

    // Null for a failed request as well as for a body that is no picture.
    const auto texture = response.Succeeded() ? Texture::FromFile(std::move(response.body)) : nullptr;
    if (!texture) {
        const std::string error = response.Succeeded() ? "The reply is no picture" : response.error;
        logs::Info("{}", error);
        co_return OnError.Fire(request, error);
    }
    if (task.callback) task.callback(texture);
    OnDone.Fire(request, texture);
}
