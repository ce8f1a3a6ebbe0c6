#pragma once

#include <deque>

#include "foundation/singletons/scene_singleton.h"
#include "resources/updates/game_downloader.h"

/// Queues updates and size checks, one for each pack, and starts them once a second, five updates at a time at most.
/// A new request for a pack cancels the one before it, running or queued.
class GameDownloaderManager : public SceneSingleton<GameDownloaderManager> {
public:
    using Urls = GameDownloader::Urls;

    static constexpr int MAX_WORKER = 5;

    void StartDownload(Urls servers, const std::string& pack) { AddTask(std::move(servers), pack, false); }
    void StartDownload(const std::string& server, const std::string& pack) { AddTask({server}, pack, false); }
    void StartCheckDownloadSize(Urls servers, const std::string& pack) { AddTask(std::move(servers), pack, true); }
    void StartCheckDownloadSize(const std::string& server, const std::string& pack) { AddTask({server}, pack, true); }

    void CancelDownload(const std::string& pack) { CreateDownloader(pack).CancelDownload(); }
    void AbortDownload(const std::string& pack) { CreateDownloader(pack).AbortDownload(); }
    void Reset(const std::string& pack) { CreateDownloader(pack).Reset(); }

    /// Null when the pack has none. One that is done is removed before long.
    GameDownloader* GetDownloader(const std::string& pack) const;
    /// Updates that are done count until they are removed.
    int DownloadingCount() const;

    /// Those of every downloader.
    Event<GameDownloader&> OnUpdate;
    Event<GameDownloader&> OnDone;
    Event<GameDownloader&, emErrorCode, const std::string&> OnError;

private:
    struct TaskInfo {
        void Start() const;

        Urls servers;
        std::string pack;
        bool isCheckDownloadSize;
        Ref<GameDownloader> downloader;
    };

    void OnDestroy() override;
    void AddTask(Urls servers, const std::string& pack, bool isCheckDownloadSize);
    /// The pack's downloader, as good as new.
    GameDownloader& CreateDownloader(std::string pack);
    Routine CheckTasks();
    void StartQueuedTasks();
    void RemoveOneFinished();

    /// Oldest first. Each is on a node named after its pack.
    std::vector<Ref<GameDownloader>> downloaders;
    std::deque<TaskInfo> queue;
    RoutineHandle scheduler;
};
