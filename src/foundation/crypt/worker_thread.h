#pragma once

#include <future>

#include "engine/core/background_work.h"
#include "engine/scene/component.h"

/// Does one piece of work on a thread of its own, tells the main thread, and goes. If its scene goes first, that waits
/// for the work, and nobody is told.
class WorkerThread : public Component {
public:
    /// `onFinished` is given the result; its `get` throws what the work threw.
    static void Run(std::string nodeName, std::function<std::string()> work,
                    std::function<void(std::future<std::string>&)> onFinished);

private:
    void OnFrame() override;

    BackgroundWork waitedFor;
    std::future<std::string> result;
    std::function<void(std::future<std::string>&)> onFinished;
};
