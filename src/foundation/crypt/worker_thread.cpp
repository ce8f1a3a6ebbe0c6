/*
 * Polls a background task each frame, and hands over its result once it is ready.
 */
#include "foundation/crypt/worker_thread.h"

void WorkerThread::Run(std::string nodeName, std::function<std::string()> work,
                       std::function<void(std::future<std::string>&)> onFinished) {
    auto& worker = Node::Create(std::move(nodeName)).Add<WorkerThread>();
    worker.result = std::async(std::launch::async, std::move(work));
    worker.onFinished = std::move(onFinished);
}

void WorkerThread::OnFrame() {
    if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Destroy comes first, so the node goes even if the callback throws.
    Owner().Destroy();
    onFinished(result);
}
