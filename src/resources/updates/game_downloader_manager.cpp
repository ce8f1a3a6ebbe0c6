/*
 * Keeps one downloader for each pack and feeds it from a queue. A request resets the pack's
 * downloader, replaces any task still queued for it and joins the back of the queue. The
 * CheckTasks routine then starts what fits under MAX_WORKER and clears away one finished
 * downloader about once a second. It ends when no update is listed and the queue is empty, and the
 * next request starts it anew.
 */
#include "resources/updates/game_downloader_manager.h"

#include "engine/core/text.h"

namespace {

constexpr float PASS_SECONDS = 1;

}  // namespace

void GameDownloaderManager::TaskInfo::Start() const {
    // By the time a queued task has its turn, its Ref may be empty or its downloader done.
    if (!downloader || downloader->IsDone) return;
    downloader->Reset();
    if (isCheckDownloadSize) {
        downloader->StartCheckDownloadSize(servers, pack);
    } else {
        downloader->StartDownload(servers, pack);
    }
}

// Names that differ only in case share their folders, and so must share their downloader.
GameDownloader* GameDownloaderManager::GetDownloader(const std::string& pack) const {
    for (const Ref<GameDownloader>& downloader : downloaders) {
        if (downloader && text::Lower(downloader->Owner().name) == text::Lower(pack)) return downloader.Get();
    }
    return nullptr;
}

int GameDownloaderManager::DownloadingCount() const {
    const auto isUpdate = [](const Ref<GameDownloader>& downloader) { return downloader && downloader->IsDownload; };
    return static_cast<int>(std::ranges::count_if(downloaders, isUpdate));
}

void GameDownloaderManager::AddTask(Urls servers, const std::string& pack, bool isCheckDownloadSize) {
    const TaskInfo task{std::move(servers), pack, isCheckDownloadSize, CreateDownloader(pack)};
    std::erase_if(queue, [&](const TaskInfo& earlier) { return earlier.downloader == task.downloader; });
    if (!scheduler.IsRunning()) scheduler = StartRoutine(CheckTasks());
    queue.push_back(task);
}

GameDownloader& GameDownloaderManager::CreateDownloader(std::string pack) {
    if (GameDownloader* known = GetDownloader(pack)) {
        known->CancelDownload();
        known->Reset();
        return *known;
    }
    auto& made = Node::Create(std::move(pack), &Owner()).Add<GameDownloader>();
    made.OnUpdate.Add(*this, [this](GameDownloader& downloader) { OnUpdate.Fire(downloader); });
    made.OnDone.Add(*this, [this](GameDownloader& downloader) { OnDone.Fire(downloader); });
    made.OnError.Add(*this, [this](auto& downloader, auto code, auto& text) { OnError.Fire(downloader, code, text); });
    downloaders.emplace_back(made);
    return made;
}

Routine GameDownloaderManager::CheckTasks() {
    // The condition is tested after the wait, so a task queued just after the routine started is
    // still seen.
    do {
        StartQueuedTasks();
        co_await Seconds(PASS_SECONDS);
        RemoveOneFinished();
    } while (DownloadingCount() > 0 || !queue.empty());
}

void GameDownloaderManager::StartQueuedTasks() {
    // With three updates listed, free starts at 5 - 3 = 2, so two tasks start. A size check uses
    // up a place in this pass too, though DownloadingCount leaves it out.
    for (int free = MAX_WORKER - DownloadingCount(); free > 0 && !queue.empty(); --free) {
        const TaskInfo task = std::move(queue.front());
        queue.pop_front();
        task.Start();
    }
}

void GameDownloaderManager::RemoveOneFinished() {
    // Empty refs go first, because the search below reads IsDone through each ref unchecked.
    std::erase(downloaders, Ref<GameDownloader>());
    const auto finished = std::ranges::find_if(downloaders, [](const auto& downloader) { return downloader->IsDone; });
    if (finished == downloaders.end()) return;
    (*finished)->Owner().Destroy();
    downloaders.erase(finished);
}

void GameDownloaderManager::OnDestroy() {
    SceneSingleton::OnDestroy();
    // The list is emptied before the cancels, so code that a cancel calls back into cannot change
    // the vector being walked.
    for (const Ref<GameDownloader>& downloader : std::exchange(downloaders, {})) {
        if (downloader) downloader->CancelDownload();
    }
}
